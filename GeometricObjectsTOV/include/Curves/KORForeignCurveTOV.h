#ifndef KORForeignCurveTOV_h
#define KORForeignCurveTOV_h

#include "KORCurveTOV.h"

class KORCrvEvalLocal;
class KORForeignCurveData;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORTOVAttrId;

inline constexpr KORTOVClassConstants KORForeignCurveTOVConstants{"KORForeignCurveTOV", 140, 0x03900003u, 75};

// A curve whose geometry is computed by data supplied from outside the modeler (persistent type
// 140). The data is an attribute of the curve, written and read by the container's attribute
// sections; the curve's record names only the data's attribute identifier, so that the data is found
// again, on first use, after reading. Every geometric query goes to the data (input error
// "GeoObInInvalidPointer" when there is none).
class KORForeignCurveTOV : public KORCurveTOV
{
  KORDeclareTOVClass

public:
  KORForeignCurveTOV();
  // Releases the data; nothing is raised.
  ~KORForeignCurveTOV() override;

  // Gives up the previous data; null keeps the identifier known.
  void Set(KORForeignCurveData* iData);
  // The data, looked up by its identifier after reading.
  KORForeignCurveData* GetData() const;

  // Forwarded to the data.
  using KORCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  // Deprecated: the ordered results over the limits, as many as the first ordered set holds.
  void Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  const KORCrvParamReference* GetParamReference() const override;
  const KORKnotVector* GetKnotVector() const override;
  using KORCurveTOV::GetEndLimit;
  using KORCurveTOV::GetInternalMaxLimits;
  using KORCurveTOV::GetLimits;
  using KORCurveTOV::GetMaxLimits;
  using KORCurveTOV::GetStartLimit;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  // The data's limits change; subscribers see a trim.
  void SetLimits(const KORCrvLimits& iLimits);
  unsigned char IsClosed() const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D* oParamMapping) const override;
  KORMathCurve* GetMathCurve() const override;
  unsigned char HasMathCurve() const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  // The number of arcs of the data's knot vector, 1 without one.
  long GetNumberOfComponent() const override;
  void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;

  // Copies and moves are the data's.
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  void CheckUp(KORMK_CHECKUP* iRun) override;
  // The objects the data links, each a "Support" of kind 2.
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  // Count 0, then a byte 0 without data, or 1 and the two names of the data's attribute identifier.
  void Stream(KORTOVStream& ioStream) const override;
  // An identifier that no library registered raises the internal error "GeoObIntBindingFailed".
  void UnStream(KORTOVStream& ioStream) override;

  const KORTOVAttrId* GetAttrId() const { return _attrId; }

private:
  // The data when it can be found, else null (nothing raised).
  KORForeignCurveData* FindData() const;
  // The value forms of the start, the end and the arcs' maximum limits are deprecated.
  void WarnValueForm(KORValueForm iForm) const override;

  mutable KORForeignCurveData* _data;
  const KORTOVAttrId* _attrId;
};

#endif
