// The interfaces and records that the plug-in shares with its host.
#pragma once

#include <cstddef>

#include "platform/com.h"

#ifdef _WIN32
#include <tintora.h>  // Generated from tintora.idl.
#else
#include "plugin/api/portable.h"
#endif

// The host was built long before us: these layouts are not ours to change.
static_assert(sizeof(Q_VID_PROPS) == 48);
// The checks from here on pin each field by its offset, because a total size alone would not
// notice two fields of the same width changing places.
static_assert(offsetof(Q_VID_PROPS, eVideoFormat) == 0);
static_assert(offsetof(Q_VID_PROPS, fccType) == 4);
static_assert(offsetof(Q_VID_PROPS, nWidth) == 8);
static_assert(offsetof(Q_VID_PROPS, nHeight) == 12);
static_assert(offsetof(Q_VID_PROPS, nRowBytes) == 16);
static_assert(offsetof(Q_VID_PROPS, eInterlace) == 20);
static_assert(offsetof(Q_VID_PROPS, nAspectX) == 24);
static_assert(offsetof(Q_VID_PROPS, nAspectY) == 26);
// The two shorts end at byte 28, but the double has to start at a multiple of 8, so four bytes of
// padding come before it. A compiler that aligned doubles to 4 bytes would put it at 28 and fail
// here.
static_assert(offsetof(Q_VID_PROPS, dblRate) == 32);
static_assert(offsetof(Q_VID_PROPS, eScaleType) == 40);
static_assert(offsetof(Q_VID_PROPS, e3DFormat) == 44);

// The parts add up with no padding: 48 + 16 + 2076 + 4 = 2144, already a multiple of the 8 that
// the double in vidProps asks for.
static_assert(sizeof(Q_AV_PROPS) == 2144);
static_assert(offsetof(Q_AV_PROPS, vidProps) == 0);
static_assert(offsetof(Q_AV_PROPS, audProps) == 48);
static_assert(offsetof(Q_AV_PROPS, ancData) == 64);
static_assert(offsetof(Q_AV_PROPS, bLocked) == 2140);

static_assert(sizeof(QG_BRIGHT_CONT_PARAM) == 40);
static_assert(offsetof(QG_BRIGHT_CONT_PARAM, dblColorGain) == 0);
static_assert(offsetof(QG_BRIGHT_CONT_PARAM, dblBrightness) == 8);
static_assert(offsetof(QG_BRIGHT_CONT_PARAM, dblContrast) == 16);
static_assert(offsetof(QG_BRIGHT_CONT_PARAM, dblBlackLevel) == 24);
static_assert(offsetof(QG_BRIGHT_CONT_PARAM, dblWhiteLevel) == 32);

static_assert(sizeof(QG_COLOR_PARAM) == 40);
static_assert(offsetof(QG_COLOR_PARAM, dblYlevel) == 0);
static_assert(offsetof(QG_COLOR_PARAM, dblUlevel) == 8);
static_assert(offsetof(QG_COLOR_PARAM, dblVlevel) == 16);
static_assert(offsetof(QG_COLOR_PARAM, dblUVGain) == 24);
static_assert(offsetof(QG_COLOR_PARAM, dblYGain) == 32);
