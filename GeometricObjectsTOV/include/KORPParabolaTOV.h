#ifndef KORPParabolaTOV_h
#define KORPParabolaTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORPParabolaTOVData.h"

class KORMathAxis2D;

// An arc of parabola of a support's parameter plane (persistent type 153): x = y^2 / (2 p) in a frame
// of the plane. The curve parameter s is that of KORPParabolaEquationX / Y (like the arc length near
// the vertex, like x far from it); callers give and read the ends as ordinates y (the extremities).
class KORPParabolaTOV : public KORClosedFormPCurveTOV<KORPParabolaTOVData>
{
  KORDeclareTOVClass

public:
  KORPParabolaTOV();
  ~KORPParabolaTOV() override;
  KORPParabolaTOV(const KORPParabolaTOV&) = delete;
  KORPParabolaTOV& operator=(const KORPParabolaTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // iExtremities: the ordinates of the two ends (null: the whole parabola). Input errors, raised
  // before anything changes: 0x20001 a null support, 0x20009 "Focal parameter" out of
  // [KOREpsg, infinite), 0x2000d "PParabola" an end outside the support's maximum limits. With
  // iMode non-zero the change ends with IsModified.
  void Set(const KORMathAxis2D& iAxis, const double& iFocalParam, const double* iExtremities, KORSurface* iSupport,
           short iMode = 1);
  // No check; the parameters of the ends stay.
  void SetReferenceAxis(const KORMathAxis2D& iAxis);
  void SetFocalParam(const double& iFocalParam);
  // Ends given as ordinates; no check.
  void SetExtremities(const double& iStart, const double& iEnd);
  // Any parameters (no arc check).
  void SetLimits(const KORCrvLimits& iLimits);
  // The (u, v) data stays as it is.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  void GetReferenceAxis(KORMathAxis2D& oAxis) const;
  double GetFocalParam() const { return _data.focal; }
  // The ordinates of the two ends.
  void GetExtremities(double& oStart, double& oEnd) const;
  // The parameter s of an ordinate (0 within the model's resolution of 0), and back.
  double ComputeInternalParam(double iOrdinate) const;
  double ComputeExternalParam(double iParam) const;

  // [-infinite, +infinite].
  using KORClosedFormPCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override { return 0; }
  KORMathCurve* GetMathCurve() const override { return nullptr; }
  unsigned char HasMathCurve() const override { return 0; }

  // --- Evaluation ------------------------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;

  // --- Transformations and copies --------------------------------------------------------------
  // The frame follows the map (directions made unit again); p and the parameters stay, which keeps
  // the curve for isometries.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, a null direction or a focal parameter that is not positive.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The checks of the defining values (raised at once).
  void CheckParameters(const KORSurface* iSupport, double iFocalParam) const;
};

#endif
