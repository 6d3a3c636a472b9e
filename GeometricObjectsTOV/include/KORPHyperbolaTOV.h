#ifndef KORPHyperbolaTOV_h
#define KORPHyperbolaTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORPHyperbolaTOVData.h"

class KORMathAxis2D;

// An arc of one branch of hyperbola of a support's parameter plane (persistent type 154):
// (A cosh(tau), B sinh(tau)) in a frame of the plane. The curve parameter is the ordinate
// s = B sinh(tau); callers give and read the ends as tau (the extremities).
class KORPHyperbolaTOV : public KORClosedFormPCurveTOV<KORPHyperbolaTOVData>
{
  KORDeclareTOVClass

public:
  KORPHyperbolaTOV();
  ~KORPHyperbolaTOV() override;
  KORPHyperbolaTOV(const KORPHyperbolaTOV&) = delete;
  KORPHyperbolaTOV& operator=(const KORPHyperbolaTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // iExtremities: the tau of the two ends (null: the whole branch). Input errors, raised before
  // anything changes: 0x20001 a null support, 0x20008 "Parameters A and B" when A or B is not above
  // KOREpsg, 0x2000d "PHyperbola" an end outside the support's maximum limits. With iMode non-zero
  // the change ends with IsModified.
  void Set(const KORMathAxis2D& iAxis, const double& iA, const double& iB, const double* iExtremities,
           KORSurface* iSupport, short iMode = 1);
  // No check; the parameters of the ends stay.
  void SetReferenceAxis(const KORMathAxis2D& iAxis);
  void SetCanonicalParams(const double& iA, const double& iB);
  // Ends given as tau; no check.
  void SetExtremities(const double& iStart, const double& iEnd);
  // Any parameters (no arc check).
  void SetLimits(const KORCrvLimits& iLimits);
  // The (u, v) data stays as it is.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  void GetReferenceAxis(KORMathAxis2D& oAxis) const;
  void GetCanonicalParams(double& oA, double& oB) const;
  // The tau of the two ends.
  void GetExtremities(double& oStart, double& oEnd) const;
  // B sinh(tau), and back.
  double ComputeInternalParam(double iTau) const;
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
  // The frame follows the map (directions made unit again); A, B and the parameters stay, which
  // keeps the curve for isometries.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, a null direction, or A or B not positive.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The checks of the defining values (raised at once).
  static void CheckParameters(const KORSurface* iSupport, double iA, double iB);
};

#endif
