#ifndef KORPointOnCurveTOV_h
#define KORPointOnCurveTOV_h

#include "KORPPointTOV.h"
#include "KORPointOnCurveTOVData.h"

class KORMathBox;
class KORMathPoint;
class KORMathTransformation1D;

inline constexpr KORTOVClassConstants KORPointOnCurveTOVConstants{"KORPointOnCurveTOV", 11, 0x04300003u, 50};

// A point given by a curve and a parameter on it (persistent type 11). Its position is evaluated on
// the curve at every request; it subscribes to the curve, so the curve's modifications reach it, and
// the curve cannot be removed while the point holds it.
class KORPointOnCurveTOV : public KORPPointTOV
{
  KORDeclareTOVClass

public:
  KORPointOnCurveTOV();
  ~KORPointOnCurveTOV() override;

  // Setting. iModification 0 is the factory's creation; otherwise the change ends with IsModified.
  // A null curve is refused (input error 0x20001 "Curve pointer"): the point would lie nowhere; a
  // refused change leaves the point as it was.
  void Set(const KORCrvParam& iParam, KORCurve* iCurve, short iModification = 1);
  KORCurve* GetCurve() const { return _data.curve; }
  // Keeps the value and arc number, with the new curve's parameter reference.
  void SetCurve(KORCurve* iCurve);
  void GetParam(KORCrvParam& oParam) const { oParam = _data.param; }
  KORCrvParam GetParam() const;
  // Nothing for an equal parameter; input error 0x2000d ("Point") when the point there lies outside
  // the factory's box.
  void SetParam(const KORCrvParam& iParam);
  void ApplyTransformation1D(const KORMathTransformation1D& iTransformation);

  // Position, evaluated on the curve.
  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  KORMathPoint GetMathPoint() const;
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

  // Transformation and copies.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Object.
  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without its curve; the point
  // is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  const KORCurve& Curve() const;
  KORMathPoint Position() const;

  KORPointOnCurveTOVData _data;
};

#endif
