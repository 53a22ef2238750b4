/*
 * Wraps a modal DialogBox call in a procedure instance that is freed only once the dialog has
 * ended.
 */
#include "dialogs/modal_dialog.h"

#include "app/app_globals.h"
#include "platform/user/dialog.h"

int RunModalDialog(HWND owner, LPCSTR templateName, DialogProcedure procedure) {
    DialogProcedure instance = MakeProcInstance(procedure, appInstance);
    int result = DialogBox(appInstance, templateName, owner, instance);
    FreeProcInstance(instance);
    return result;
}
