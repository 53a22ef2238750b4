// Stands below high/, yet includes it.
#pragma once

#include "high/high.h"
