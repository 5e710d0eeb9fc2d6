// What the plug-in's class uses of tintora.idl, for builds that have no IDL compiler. On Windows the
// class is compiled against the generated header, and portable_check.cpp holds this file to it.
#pragma once

#include "platform/com.h"

// Nine of these codes spell their name when the bytes of the value are read lowest first:
// 0x32595559 is 59 55 59 32, which is YUY2. The four RGB entries and eQFCC_Default do not, so
// their values cannot be worked out from the names. The underlying type is fixed at 32 bits
// because the code is a field of Q_VID_PROPS.
enum eQFCC : uint32_t {
    eQFCC_Default = 0,
    eQFCC_r210 = 0x30313272,
    eQFCC_v210 = 0x30313276,
    eQFCC_I420 = 0x30323449,
    eQFCC_YV12 = 0x32315659,
    eQFCC_NV12 = 0x3231564E,
    eQFCC_YUY2 = 0x32595559,
    eQFCC_HDYC = 0x43594448,
    eQFCC_YVYU = 0x55595659,
    eQFCC_UYVY = 0x59565955,
    eQFCC_RGB8 = 0xE436EB7A,
    eQFCC_RGB24 = 0xE436EB7D,
    eQFCC_RGB32 = 0xE436EB7E,
    eQFCC_ARGB32 = 0x773C9AC0,
};

enum eQVideoFormat : int32_t { eQVF_Custom = 0, eQVF_PAL = 4 };
enum eQFrameClone : int32_t { eQFC_Full = 273 };
// These three are declared without enumerators. The fixed underlying type already tells the
// compiler that they take four bytes, which is all that Q_VID_PROPS needs to hold them.
enum eQInterlace : int32_t;
enum eQScaleType : int32_t;
enum eQ3DFormat : int32_t;

struct Q_VID_PROPS {
    eQVideoFormat eVideoFormat;
    eQFCC fccType;
    int nWidth;
    int nHeight;
    int nRowBytes;
    eQInterlace eInterlace;
    short nAspectX;
    short nAspectY;
    double dblRate;
    eQScaleType eScaleType;
    eQ3DFormat e3DFormat;
};

/// The plug-in carries the audio records along and never looks inside.
struct Q_AV_PROPS {
    Q_VID_PROPS vidProps;
    int audProps[4];
    int ancData[519];
    int bLocked;
};

// Left incomplete: the interfaces pass it by pointer only, so they compile without knowing its
// layout.
struct Q_TIME;

struct QG_BRIGHT_CONT_PARAM {
    double dblColorGain;
    double dblBrightness;
    double dblContrast;
    double dblBlackLevel;
    double dblWhiteLevel;
};

struct QG_COLOR_PARAM {
    double dblYlevel;
    double dblUlevel;
    double dblVlevel;
    double dblUVGain;
    double dblYGain;
};

inline constexpr IID IID_IQFrame = {
    0x4F366000, 0x473F, 0x4AD5, {0xA5, 0xC2, 0x42, 0x8F, 0xE0, 0xC8, 0xE0, 0x3E}};
// Differs from IID_IQFrame in the first field alone, so a comparison of identifiers must not leave
// that field out.
inline constexpr IID IID_IQPlugin = {
    0x5F366195, 0x473F, 0x4AD5, {0xA5, 0xC2, 0x42, 0x8F, 0xE0, 0xC8, 0xE0, 0x3E}};
inline constexpr IID IID_ITintora = {
    0x9470BBBC, 0xF37F, 0x47CA, {0x9F, 0xA5, 0xF1, 0x30, 0xE9, 0x60, 0x58, 0x75}};

// The order of the declarations is the order of the slots in the method table, after the three of
// IUnknown: FrameAVPropsGet is slot 3 and FrameRelease is slot 19. Inserting, removing or moving a
// method shifts the ones behind it, and a caller built with the other order would then reach the
// wrong method without any error from the compiler.
struct IQFrame : IUnknown {
    virtual HRESULT FrameAVPropsGet(Q_AV_PROPS* props) = 0;
    virtual HRESULT FrameAVPropsSet(Q_AV_PROPS* props) = 0;
    virtual HRESULT FrameTimeGet(Q_TIME* time) = 0;
    virtual HRESULT FrameTimeSet(Q_TIME* time) = 0;
    virtual HRESULT FrameAudioGetBytes(LONG* size, LONGLONG* audio) = 0;
    virtual HRESULT FrameVideoGetBytes(LONG* size, LONGLONG* video) = 0;
    virtual HRESULT FrameVideoGetHbitmap(LONGLONG* bitmap) = 0;
    virtual HRESULT FrameVideoSaveToFile(BSTR fileName) = 0;
    virtual HRESULT FrameAudioSaveToFile(BSTR fileName, LONG append) = 0;
    virtual HRESULT FrameDataGetByIndex(int index, LONG* dataFcc, LONG* size, LONGLONG* data) = 0;
    virtual HRESULT FrameDataGet(LONG dataFcc, LONG* size, LONGLONG* data) = 0;
    virtual HRESULT FrameDataSet(LONG dataFcc, LONG size, LONGLONG data) = 0;
    virtual HRESULT FrameClone(IQFrame** clone, eQFrameClone cloneType, eQFCC pixelFormat) = 0;
    virtual HRESULT FrameCut(int field, RECT* rect, IQFrame** result) = 0;
    virtual HRESULT FrameConvert(Q_VID_PROPS* props, IQFrame** result, BSTR propsList) = 0;
    virtual HRESULT FrameOverlay(IQFrame* overlay, int x, int y, double alpha, BSTR propsList) = 0;
    virtual HRESULT FrameRelease() = 0;
};

// Slots 3 to 5, under the same rule of order. The resulting frame goes out through `result`, since
// the return value is taken up by the HRESULT.
struct IQPlugin : IUnknown {
    virtual HRESULT OnMediaReceive(LONGLONG cookie, IUnknown* sender, IQFrame* frame, IQFrame** result) = 0;
    virtual HRESULT OnMediaEnd(LONGLONG cookie, IUnknown* sender, DWORD flags) = 0;
    virtual HRESULT OnMediaFlush(LONGLONG cookie, IUnknown* sender, DWORD flags) = 0;
};

// Slots 3 to 6. The setters take `enable` by value and the getters write it through a pointer.
struct ITintora : IUnknown {
    virtual HRESULT SetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG enable, int msecForChange) = 0;
    virtual HRESULT GetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG* enable) = 0;
    virtual HRESULT SetColorParam(QG_COLOR_PARAM* param, LONG enable, int msecForChange) = 0;
    virtual HRESULT GetColorParam(QG_COLOR_PARAM* param, LONG* enable) = 0;
};
