#ifndef KORGraduationGP_h
#define KORGraduationGP_h

#include "KORDynamicGP.h"
#include "KORMathDirection2Df.h"
#include "KORMathPoint2Df.h"

#include <vector>

// Tick marks along an axis: one segment across the axis at each point, of one screen size at any zoom.
class KORGraduationGP : public KORDynamicGP
{
public:
  // Copies iCount points when iCount > 0 and iPoints is not null.
  KORGraduationGP(KORMathPoint2Df* iPoints, const KORMathDirection2Df& iDirection, int iCount, int iAnchorH,
                  int iAnchorV);

  void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) override;
  const char* GetClassId() const override { return "KORGraduationGP"; }
  virtual void SetAnchorPoint(int iHorizontal, int iVertical);
  virtual void GetAnchorPoint(int& oHorizontal, int& oVertical);

  int GetCount() const { return static_cast<int>(_points.size()); }
  const std::vector<KORMathPoint2Df>& GetPoints() const { return _points; }
  const KORMathDirection2Df& GetDirection() const { return _direction; }

protected:
  ~KORGraduationGP() override = default;

  // The tick segments, two points (u, v) each, for a half length of iHalf model units.
  void TickSegments(float iHalf, std::vector<float>& oPoints) const;

private:
  std::vector<KORMathPoint2Df> _points;
  KORMathDirection2Df _direction;
  int _anchorH = 0;
  int _anchorV = 0;
};

#endif
