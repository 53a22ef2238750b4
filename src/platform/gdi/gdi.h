// Everything of the GDI layer in one include.
#pragma once

#include "platform/gdi/gdi_bitmap.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/gdi/gdi_draw.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_palette.h"
#include "platform/gdi/gdi_text.h"
#include "platform/gdi/gdi_types.h"
