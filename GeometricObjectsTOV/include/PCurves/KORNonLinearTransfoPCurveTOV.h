#ifndef KORNonLinearTransfoPCurveTOV_h
#define KORNonLinearTransfoPCurveTOV_h

#include "KORPCurveTOV.h"

#include <memory>

class KORMathNonLinearTransformation2D;
class KORMathVector2D;

inline constexpr KORTOVClassConstants KORNonLinearTransfoPCurveTOVConstants{"KORNonLinearTransfoPCurveTOV", 156, 0x037A0004u, 75};

// The image of a source p-curve under a non-linear transformation T of the parameter plane, shifted
// by a constant (persistent type 156): the source's point (u, v) becomes (shift u + T1(u, v),
// shift v + T2(u, v)), drawn on the curve's own support. The curve keeps the source's
// parameterisation (its arcs, parameter reference, maximal limits and closure) and evaluates the
// source anew at every evaluation.
//
// The source is held by a use only: its changes are not told to this curve, whose equations refer to
// the source's. They are therefore rebuilt from the source at the first Lock after they were last
// unlocked, and read only between Lock and Unlock.
class KORNonLinearTransfoPCurveTOV : public KORPCurveTOV
{
  KORDeclareTOVClass

public:
  KORNonLinearTransfoPCurveTOV();
  ~KORNonLinearTransfoPCurveTOV() override;
  KORNonLinearTransfoPCurveTOV(const KORNonLinearTransfoPCurveTOV&) = delete;
  KORNonLinearTransfoPCurveTOV& operator=(const KORNonLinearTransfoPCurveTOV&) = delete;

  // Takes the transformation over (deleted with the curve, or at once when the Set is refused).
  // Refused before anything changes: no support (input error 0x20001 "Surface pointer"), no source
  // or the curve itself as its source (0x20001 "Source pointer"), no transformation (0x20001
  // "Transformation pointer"). The limits become those of the source; a later change
  // (iModification non-zero) ends with IsModified.
  void Set(KORPCurve* iSource, double iShiftU, double iShiftV, KORMathNonLinearTransformation2D* iTransformation,
           KORSurface* iSupport, short iModification = 1);
  KORPCurve* GetSource() const { return _source; }
  const KORMathNonLinearTransformation2D* GetTransformation() const { return _transformation.get(); }
  void GetShifts(double& oShiftU, double& oShiftV) const;

  // --- Support and links -----------------------------------------------------------------------
  KORSurface* GetSurface() const override;
  // Nothing for the current support; else moves the subscription and signals IsModified.
  void SetSurface(KORSurface* iSurface) override;
  // The support ("Support"), then the source ("Source"), both of kind 0.
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Limits: the source's parameterisation ----------------------------------------------------
  const KORKnotVector* GetKnotVector() const override;
  long GetIndexOffset() const override;
  const KORCrvParamReference* GetParamReference() const override;
  unsigned char IsClosed() const override;
  long GetNumberOfComponent() const override;
  using KORPCurveTOV::GetEndLimit;
  using KORPCurveTOV::GetInternalMaxLimits;
  using KORPCurveTOV::GetLimits;
  using KORPCurveTOV::GetMaxLimits;
  using KORPCurveTOV::GetStartLimit;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  // The global values of the ends; then IsTrimmed.
  void SetLimits(const KORCrvLimits& iLimits);

  // --- Evaluation and equations ----------------------------------------------------------------
  // The source first, then this curve and its support; the equations built before the outermost
  // Lock go.
  void Lock() override;
  void Unlock() override;
  using KORPCurveTOV::EvalUV;
  // The third derivative is given as zero (the transformation has no third partial derivatives).
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  // Two new functions composing the source's arc functions with the transformation.
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  // T2 after the shifted transformation: the shifts are folded in and become 0.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  void Move3D(KORTransfoManager& iManager) override;

  // --- Copies and persistence ------------------------------------------------------------------
  // The copy refers to the same source in this curve's factory, to the source's image in another.
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Clear() override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the curve unchanged) a record without
  // support or source, with a value that is not finite, with coefficients that do not define the
  // transformation, or with an unknown flag.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The source; internal error 0x2000e for a curve without one.
  const KORPCurve& Source() const;
  const KORPCurveTOV& SourceImpl() const;

  double _shiftU = 0.0;
  double _shiftV = 0.0;
  double _start = 0.0;
  double _end = 0.0;
  std::unique_ptr<KORMathNonLinearTransformation2D> _transformation;
  KORPCurve* _source = nullptr;
  KORSurface* _support = nullptr;
};

#endif
