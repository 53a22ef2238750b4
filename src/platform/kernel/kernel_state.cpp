// The one record of the kernel's state, and its reset.
#include "platform/kernel/kernel_state.h"

namespace kernel::detail {

KernelState& Kernel() {
    static KernelState state;
    return state;
}

}  // namespace kernel::detail

namespace kernel {

void ResetKernel() {
    detail::Kernel() = detail::KernelState{};
}

}  // namespace kernel
