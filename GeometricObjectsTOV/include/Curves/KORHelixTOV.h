#ifndef KORHelixTOV_h
#define KORHelixTOV_h

#include "KORClosedFormCurveTOV.h"
#include "KORHelixTOVData.h"
#include "KORMathVector.h"

inline constexpr KORTOVClassConstants KORHelixTOVConstants{"KORHelixTOV", 105, 0x03340005u, 75};

// A helix about an axis with a constant pitch and a radius that may grow linearly with the angle
// (persistent type 105). No closed form, no inversion of its own; its boxes come from its equations.
// Maximum limits: [-infinite, +infinite]. Closed only when both the pitch and the radius evolution
// are 0 (a circle).
class KORHelixTOV final : public KORClosedFormCurveTOV<KORHelixTOVData>
{
  KORDeclareTOVClass

public:
  KORHelixTOV();
  ~KORHelixTOV() override;
  KORHelixTOV(const KORHelixTOV&) = delete;
  KORHelixTOV& operator=(const KORHelixTOV&) = delete;

  // Setting. iMode 0 is a creation; otherwise the change ends with IsModified. Input error 0x2000d
  // for a starting point outside the infinite box; 0x20008 ("Helix Radius") for a starting point on
  // the axis or an axis without direction. The angles are kept as they are.
  void Set(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle, double iEndAngle,
           double iPitch, long iOrientation, double iRadiusEvolution, short iMode = 1);
  // Both ends on arc 1; stored as given.
  void SetLimits(const KORCrvLimits& iLimits);

  // Reading.
  void GetAxis(KORMathLine& oAxis) const { oAxis = _data.axis; }
  void GetStartingPoint(KORMathPoint& oPoint) const { oPoint = _data.startingPoint; }
  double GetPitch() const { return _data.pitch; }
  double GetRadiusEvolution() const { return _data.radiusEvolution; }
  double GetStartAngle() const { return _data.start * _frame.k; }
  double GetEndAngle() const { return _data.end * _frame.k; }
  long GetTrigonometricOrientation() const { return _data.orientation; }
  using KORClosedFormCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;

  // Evaluation.
  using KORCanonicalCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;

  // Transformation and copies: similitudes only (internal error 0x20008 otherwise). The image is the
  // transformed helix: pitch, radius evolution and parameters follow the ratio, the orientation
  // follows a reversal, and the parameter map (ratio, 0) is recorded in the manager when the ratio is
  // not 1.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not finite,
  // an axis without direction or a starting point on the axis; the helix is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // Values derived from a record.
  struct Frame
  {
    KORMathVector D;
    KORMathPoint F;
    double R0 = 0.0;
    KORMathVector X;
    KORMathVector Y;
    double k = 0.0;
    double rho = 0.0;
    double eta = 0.0;
    double omega = 0.0;
  };
  static Frame FrameOf(const KORHelixTOVData& iData);
  // 1 when a record gives a helix: an axis with a direction and a starting point off the axis.
  static bool IsProper(const Frame& iFrame);
  void CalculateBuffer();
  // The record moved by a similitude of ratio iRatio (absolute) and orientation change iReversal.
  static KORHelixTOVData Moved(const KORHelixTOVData& iData, const KORMathTransformation& iTransformation,
                               double iRatio, long iReversal);

  Frame _frame;
};

#endif
