#ifndef KORMatchCrvCrvMk2_h
#define KORMatchCrvCrvMk2_h

#include "KORCrvParam.h"
#include "KORMatchCrvCrv.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>

class KORFrFNurbsMultiForm;
class KORNurbsCurve;

// The matching of the facing ends of two curves. The geometry as it was at construction is kept in the
// forms and reference data read then, so that every Run starts again from it.
class KORMatchCrvCrvMk2 : public KORMatchCrvCrv
{
public:
  // Raises as CreateMatchCrvCrv says, leaving nothing behind.
  KORMatchCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve0, KORPoint* iPoint0, KORCurve* iCurve1,
                    KORPoint* iPoint1);
  ~KORMatchCrvCrvMk2() override;
  KORMatchCrvCrvMk2(const KORMatchCrvCrvMk2&) = delete;
  KORMatchCrvCrvMk2& operator=(const KORMatchCrvCrvMk2&) = delete;

  void Run() override;
  void SetConnectionContinuity(long iContinuity) override;
  long GetConnectionContinuity() const override { return _continuity; }
  void SetOppositeSideContinuity(long iSide, long iContinuity) override;
  long GetOppositeSideContinuity(long iSide) const override;
  void SetMatchModification(long iModification) override;
  long GetMatchModification(long iSide) const override;
  void SetMatchReference(long iOrder, long iReference) override;
  long GetMatchReference(long iOrder) const override;
  void UseTheModifiedCurve(long iSide, long iFlag) override;
  void SetTangentTension(long iSide, double iTension) override;
  double GetTangentTension(long iSide) const override;
  void SetCurvatureTension(long iSide, double iTension) override;
  double GetCurvatureTension(long iSide) const override;
  void SetDiffusion(long iSide, long iDiffusion) override;
  long GetDiffusion(long iSide) const override;
  void SetDefaultOrientation(long iSide) override;
  void ReverseOrientation(long iSide) override;
  void SetDegree(long iSide, long iDegree) override;
  long GetDegree(long iSide) const override;

private:
  // Geometry of a side at its matched end (or interior point), read once from the curve as given.
  struct Reference
  {
    KORMathPoint point;
    KORMathVector derivative;
    double curvature = 0.0;
    KORMathVector normal{0.0, 0.0, 1.0};
  };
  // What the working form gives at the matched end.
  struct EndData
  {
    double legs[2] = {0.0, 0.0};
    double weights[3] = {1.0, 1.0, 1.0};
    double s1 = 1.0, s2 = 1.0;
    long degree = 0;
  };

  static bool ValidSide(long iSide) { return iSide == 0 || iSide == 1; }
  bool Modifiable(long iSide) const { return _end[iSide] == 1 || _end[iSide] == 2; }
  bool AtStart(long iSide) const { return _end[iSide] == 1; }
  void LocateEnds(KORPoint* const* iPoints);
  void LocateWithPoint(long iSide, KORPoint* iPoint, KORPoint* iOther);
  void LocateByEnds();
  void SetEnd(long iSide, bool iAtStart);
  void ReadReference(long iSide, const KORCrvParam& iParam);
  void ComputeAutomaticOrientations();
  void Recompute();

  // Run's steps.
  void Diffuse(KORFrFNurbsMultiForm& ioForm, long iSide, long iPole, const KORMathPoint& iTarget) const;
  void MatchG0();
  void MatchG1();
  void MatchG2();
  KORMathVector DirectionFrom(long iSide) const;
  KORMathVector OwnDirection(long iSide) const;
  void CheckForRun() const;

  KORGeoFactory* _factory = nullptr;
  KORCurve* _curves[2] = {nullptr, nullptr};
  KORNurbsCurve* _nurbs[2] = {nullptr, nullptr};
  long _continuity = 0;
  long _opposite[2] = {0, 0};
  double _tangentTension[2] = {1.0, 1.0};
  double _curvatureTension[2] = {1.0, 1.0};
  long _userOrientation[2] = {1, 1};
  long _autoOrientation[2] = {1, 1};
  long _degree[2] = {0, 0};
  long _diffusion[2] = {0, 0};
  long _modified[2] = {0, 0};
  long _reference[3] = {1, 1, 1};
  long _useModified[2] = {0, 0};
  long _end[2] = {0, 0};
  KORCrvParam _params[2];
  Reference _refs[2];
  EndData _ends[2];
  std::unique_ptr<KORFrFNurbsMultiForm> _forms[2];
  std::unique_ptr<KORFrFNurbsMultiForm> _working[2];
  std::unique_ptr<KORFrFNurbsMultiForm> _matched[2];
  long _initialDegree[2] = {0, 0};
  long _workingDegree[2] = {0, 0};
  long _poleCount[2] = {0, 0};
};

#endif
