// Everything of the kernel layer in one include.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/file_io.h"
#include "platform/kernel/format.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/path_chars.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/resource_api.h"
#include "platform/kernel/windows_directory.h"
#include "platform/kernel/wintypes.h"
