#ifndef KORPOpenConicTOV_h
#define KORPOpenConicTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORMathAxis2D.h"

// What the parabolas and the hyperbolas' branches of a parameter plane (class Curve, record Data) do
// alike: a frame of the plane (KORPConicFrame) in which the abscissa X(s) and the ordinate Y(s) of the
// curve parameter s have a closed form, ends given by callers as an external parameter, and maximum
// limits [-infinite, +infinite].
//
// Curve supplies, for this base only (it befriends it):
// - CheckParameters(support, data): the checks of the sizes, which raise;
// - InternalParamOf(data, external, resolution) and ExternalParamOf(data, s): s of an external
//   parameter, and back;
// - FrameValues(data, external, x, y): the frame coordinates of the point of an external parameter;
// - CoordinateValues(s, third, values): X and Y (values[0] and values[1]) and their derivatives up to
//   the second, the third as well when asked;
// - NewAbscissa() and NewOrdinate(): new functions X and Y;
// - kName (the name of the input error of an end outside the support), kDumpTitle, kDumpOrigin and
//   kShapeValues: the sizes of the record in their record order (after the frame), with their dump
//   labels; a record read from a stream must have them positive.
// The member definitions are in PCurves/KORPOpenConicTOVMembers.h, instantiated by each curve.
template <class Curve, class Data>
class KORPOpenConicTOV : public KORClosedFormPCurveTOV<Data>
{
  using Base = KORClosedFormPCurveTOV<Data>;

public:
  // One size of the record: its dump label and its member.
  struct ShapeValue
  {
    const char* label;
    double Data::*value;
  };

  // --- Setting ---------------------------------------------------------------------------------
  // No check; the parameters of the ends stay.
  void SetReferenceAxis(const KORMathAxis2D& iAxis);
  // Ends given as external parameters; no check.
  void SetExtremities(const double& iStart, const double& iEnd);
  // Any parameters (no arc check).
  void SetLimits(const KORCrvLimits& iLimits);
  // The (u, v) data stays as it is.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  void GetReferenceAxis(KORMathAxis2D& oAxis) const;
  // The external parameters of the two ends.
  void GetExtremities(double& oStart, double& oEnd) const;
  // The parameter s of an external parameter (at the model's resolution), and back.
  double ComputeInternalParam(double iExternal) const;
  double ComputeExternalParam(double iParam) const;
  // [-infinite, +infinite].
  using Base::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override { return 0; }
  KORMathCurve* GetMathCurve() const override { return nullptr; }
  unsigned char HasMathCurve() const override { return 0; }

  // --- Evaluation ------------------------------------------------------------------------------
  using Base::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  // Nothing when no bit of the command is set.
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;

  // --- Transformations and copies --------------------------------------------------------------
  // The frame follows the map (directions made unit again); the sizes and the parameters stay, which
  // keeps the curve for isometries.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, a null direction or a size that is not positive.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORPOpenConicTOV() = default;

  // The end of every Set: the checks (a refused change leaves the curve as it was), the ends from
  // iExtremities (null: the whole curve; input error 0x2000d kName for an end outside the support's
  // maximum limits), the record stored; IsModified when iMode is not 0.
  void SetRecord(Data& ioData, const double* iExtremities, short iMode);

  using Base::_data;

private:
  Curve& Self() { return static_cast<Curve&>(*this); }
  const Curve& Self() const { return static_cast<const Curve&>(*this); }
};

#endif
