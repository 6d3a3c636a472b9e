#ifndef KORRender_h
#define KORRender_h

#include "KORAnchorPoint.h"
#include "KORGraphicAttributeSet.h"
#include "KORUnicodeString.h"

#include <vector>

class KORGraphicPrimitive;
class KORRep;

// A render that records what it is asked to draw instead of drawing it: each polyline, marker set and
// text with the graphic attributes current when it came. Its millimetre-to-model ratio is r model units
// per millimetre on the screen (set by the viewer drawing it).
class KORRender
{
public:
  struct Polyline
  {
    std::vector<float> points; // u, v of each point
    int last = 0;              // the last argument, kept as given
    KORGraphicAttributeSet attributes;
  };
  struct Markers
  {
    std::vector<float> points;
    int symbol = 1;
    KORGraphicAttributeSet attributes;
  };
  struct Text
  {
    float x = 0.f;
    float y = 0.f;
    KORUnicodeString text;
    AnchorPoint anchor = BASE_LEFT;
    int mode = 0;
    KORGraphicAttributeSet attributes;
  };

  explicit KORRender(float iMMFromModelRatio = 1.f) : _ratio(iMMFromModelRatio) {}

  float GetMMFromModelRatio() const { return _ratio; }
  void SetMMFromModelRatio(float iRatio) { _ratio = iRatio; }

  // 1 when the representation is to be drawn (a render told to refuse answers 0 and records nothing
  // from reps that ask).
  int AcceptRepresentation(const KORRep* iRep) const { return iRep && _accepting ? 1 : 0; }
  void SetAccepting(bool iAccepting) { _accepting = iAccepting; }

  // The attributes that the next drawings record.
  void SetCurrentAttribute(const KORGraphicAttributeSet& iSet) { _current = iSet; }
  const KORGraphicAttributeSet& GetCurrentAttribute() const { return _current; }
  void SetCurrentColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, unsigned int iAlpha = 255)
  {
    _current.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
  }
  void SetCurrentLineType(int iType) { _current.SetLineType(iType); }
  void SetCurrentThickness(int iThickness) { _current.SetThickness(iThickness); }

  // Null points or a count below 1 record nothing.
  void Draw2DPolyline(const float* iPoints, int iCount, int iLast);
  void Draw2DMarker(const float* iPoints, int iCount, int iSymbol);
  void DrawAnnotationText2D(const KORUnicodeString& iText, float iX, float iY, AnchorPoint iAnchor, int iMode);
  // Draws a primitive of a parameter plane: polylines and markers as recorded above, an immediate-mode
  // primitive by its ImmediateDraw; others record nothing.
  void Draw2DPrimitive(KORGraphicPrimitive* iPrimitive);

  const std::vector<Polyline>& GetPolylines() const { return _polylines; }
  const std::vector<Markers>& GetMarkers() const { return _markers; }
  const std::vector<Text>& GetTexts() const { return _texts; }
  void Clear();

private:
  float _ratio;
  bool _accepting = true;
  KORGraphicAttributeSet _current;
  std::vector<Polyline> _polylines;
  std::vector<Markers> _markers;
  std::vector<Text> _texts;
};

#endif
