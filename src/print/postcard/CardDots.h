#pragma once
// Millimetres on the card as dots of the device drawing it.
#include "framework/ui/print/CDC.h"

class CardDots {
  public:
    explicit CardDots(const CDC& dc)
        : m_nDotsPerInchX(dc.GetDeviceCaps(LOGPIXELSX)),
          m_nDotsPerInchY(dc.GetDeviceCaps(LOGPIXELSY)),
          m_nOffsetX(dc.GetDeviceCaps(PHYSICALOFFSETX)),
          m_nOffsetY(dc.GetDeviceCaps(PHYSICALOFFSETY)) {}

    // A point nTenthsMm from the card's left or top edge, on the device.
    int X(int nTenthsMm) const { return Across(nTenthsMm) - m_nOffsetX; }
    int Y(int nTenthsMm) const { return Down(nTenthsMm) - m_nOffsetY; }
    // A length across or down the card.
    int Across(int nTenthsMm) const { return Scale(nTenthsMm, m_nDotsPerInchX); }
    int Down(int nTenthsMm) const { return Scale(nTenthsMm, m_nDotsPerInchY); }

  private:
    static int Scale(int nTenthsMm, int nDotsPerInch) {
        // Rounded to the nearest dot, so that the boxes keep their sizes on any device.
        return static_cast<int>((static_cast<long long>(nTenthsMm) * nDotsPerInch * 2 + 254) / 508);
    }

    int m_nDotsPerInchX;
    int m_nDotsPerInchY;
    int m_nOffsetX;
    int m_nOffsetY;
};
