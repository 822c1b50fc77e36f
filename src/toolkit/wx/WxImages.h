#pragma once
// Pictures from the resource tables as wx bitmaps: palette indices become RGB, and the
// transparent pixels of an icon become clear.
#include "framework/ui/resources/Resources.h"

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

namespace WxImages {

wxImage ImageOf(const BitmapResource& bitmap);
// Every size of the icon, for a window's title bar and task switcher.
wxIconBundle IconBundleOf(const IconResource& icon);
// The icon's picture nearest to the size.
wxBitmap BitmapOf(const IconResource& icon, int nSize);
// Picture nIndex of a strip of cx-wide pictures side by side.
wxBitmap StripPicture(const BitmapResource& strip, int nIndex, int cx, int cy);

}  // namespace WxImages
