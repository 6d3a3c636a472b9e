#ifndef KORModelGraphicAttribut_h
#define KORModelGraphicAttribut_h

#include "KORShowMode.h"

// The graphic attribute of an element held in memory only: colour (unset until set), opacity, line
// type, thickness, point type, pick mode, visualisation mode and the numbers of isoparametric curves.
// A new attribute: no colour (reads white), opaque, line type 1, thickness 1, point type 1, pickable,
// mode 1 (shaded), 2 curves in u and in v.
class KORModelGraphicAttribut
{
public:
  void SetColor(int iRed, int iGreen, int iBlue)
  {
    _red = iRed;
    _green = iGreen;
    _blue = iBlue;
    _colorSet = true;
  }
  // 1 when a colour was set (0 with white otherwise).
  int GetColor(int& oRed, int& oGreen, int& oBlue) const
  {
    oRed = _colorSet ? _red : 255;
    oGreen = _colorSet ? _green : 255;
    oBlue = _colorSet ? _blue : 255;
    return _colorSet ? 1 : 0;
  }
  void ResetColor() { _colorSet = false; }
  void SetOpacity(int iOpacity) { _opacity = iOpacity; }
  int GetOpacity() const { return _opacity; }
  void SetLineType(int iLineType) { _lineType = iLineType; }
  int GetLineType() const { return _lineType; }
  void SetThickness(int iThickness) { _thickness = iThickness; }
  int GetThickness() const { return _thickness; }
  void SetPointType(int iPointType) { _pointType = iPointType; }
  int GetPointType() const { return _pointType; }
  void SetPickMode(KORPickMode iMode) { _pick = iMode; }
  KORPickMode GetPickMode() const { return _pick; }
  void SetVisualizationMode(int iMode) { _mode = iMode; }
  int GetVisualizationMode() const { return _mode; }
  void SetIsoparsNumberInU(int iCount) { _isoU = iCount; }
  int GetIsoparsNumberInU() const { return _isoU; }
  void SetIsoparsNumberInV(int iCount) { _isoV = iCount; }
  int GetIsoparsNumberInV() const { return _isoV; }

private:
  bool _colorSet = false;
  int _red = 255;
  int _green = 255;
  int _blue = 255;
  int _opacity = 255;
  int _lineType = 1;
  int _thickness = 1;
  int _pointType = 1;
  KORPickMode _pick = KORPick;
  int _mode = 1;
  int _isoU = 2;
  int _isoV = 2;
};

#endif
