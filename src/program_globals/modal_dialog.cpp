/*
 * Wraps a modal DialogBox call; since that returns only when the dialog has ended, the procedure
 * instance outlives its use.
 */
#include "program_globals/modal_dialog.h"

#include "platform/user/dialog.h"
#include "program_globals/program_globals.h"

int RunModalDialog(HWND owner, LPCSTR templateName, DialogProcedure procedure) {
    DialogProcedure instance = MakeProcInstance(procedure, appInstance);
    int result = DialogBox(appInstance, templateName, owner, instance);
    FreeProcInstance(instance);
    return result;
}
