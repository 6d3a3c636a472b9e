#ifndef KORBreakCurveMk2_h
#define KORBreakCurveMk2_h

#include "KORBreakCurve.h"

// The iteration over the pieces of a break.
class KORBreakCurveMk2 : public KORBreakCurve
{
public:
  explicit KORBreakCurveMk2(KORGeoFactory* iFactory) : _factory(iFactory) {}
  long GetNumberOfBreakCurves() override { return _pieceCount; }
  void BeginningBreakCurve() override { _cursor = 0; }
  bool NextBreakCurve() override;

protected:
  // Whether the cursor designates a piece.
  bool OnAPiece() const { return _cursor >= 0 && _cursor < _pieceCount; }

  KORGeoFactory* _factory;
  long _pieceCount = 0;
  long _cursor = -1;
};

#endif
