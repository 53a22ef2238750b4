// Inside the GDI layer: the stock objects, including the 1x1 bitmap that a
// new memory DC starts with.
#pragma once

#include "platform/kernel/wintypes.h"

namespace gdi::detail {

HGDIOBJ StockObject(int id);
HBITMAP DefaultBitmap();
// How many table entries the stock objects take.
int StockCount();

}  // namespace gdi::detail
