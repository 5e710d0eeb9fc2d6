// Shared with the resource compiler, which knows only macros.
#pragma once

#define IDR_APP_ID_SCRIPT 101
#define IDR_CLASS_SCRIPT 102
