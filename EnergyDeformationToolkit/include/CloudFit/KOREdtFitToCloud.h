#ifndef KOREdtFitToCloud_h
#define KOREdtFitToCloud_h

#include <memory>

class KORMathDirection;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORNurbsSurface;
class KORSurParam;
class KOREnergyDeformableSurface;

// Pulls a NURBS surface towards a cloud of points: a deformable-surface model on the surface, one spring
// from each point's projection on the surface to the point, then solves alternating with measuring the
// largest distance left, the springs' gain adjusted between rounds. The surface's four edges can be held
// by curve constraints. Each solve writes the model's shape back into the surface.
//
// A copy shares the model, its springs and the operators with the object it was copied from; the last of
// them to go frees them.
class KOREdtFitToCloud
{
public:
  // Outcome of one distance measurement of the banded iteration.
  enum IterationResult
  {
    InsideBand = 0,
    GoOn = 1,
    UnderAtStart = 2,
    GrewAboveBand = 3,
    FellUnderBand = 4,
    AboveAfterStepBack = 5
  };

  // edge_cstrns: four codes (or null), edges v = v_min, u = u_min, v = v_max, u = u_max: 0 free,
  // 1 position, 2 and tangent, 3 and second derivative, other values a constraint left inactive.
  // direction: projection direction, null for the nearest point. Nothing given is owned.
  // Fixed gain growth over at most max_iter solves (Solve()).
  KOREdtFitToCloud(KORNurbsSurface* surface, int* edge_cstrns, KORMathSetOfPointsND* cloud, double max_dist,
                   KORMathDirection* direction, int max_iter);
  // Banded iteration (Solve(double&)); the model's energy order follows the surface's pole counts.
  KOREdtFitToCloud(KORNurbsSurface* surface, int* edge_cstrns, KORMathSetOfPointsND* cloud, double max_dist,
                   double min_dist, KORMathDirection* direction);
  KOREdtFitToCloud(const KOREdtFitToCloud& other);
  KOREdtFitToCloud& operator=(const KOREdtFitToCloud& other);
  ~KOREdtFitToCloud();

  // Up to max_iter solves, the gain growing by 1.5 from the second on, until the distance is at most
  // max_dist.
  void Solve();
  // Until the largest distance lies strictly between min_dist and max_dist (0), or it cannot get there
  // (1); distance receives the last distance measured (-1 when no point projects).
  int Solve(double& distance);
  // Freezes the springs' ends, sets every spring's gain to gain * factor and solves once.
  void ModifyAttractionPower(double factor);

  // The deformable model holding the fitted shape (null without a surface).
  KOREnergyDeformableSurface* GetModel() const;

private:
  struct Shared;

  void Create(KORNurbsSurface* surface, int* edge_cstrns, KORMathSetOfPointsND* cloud, double max_dist,
              KORMathDirection* direction);
  void CreateModel(int* edge_cstrns);
  class KORPNurbs* CreatePNurbs(int edge);
  int ComputeOrder();
  double ComputeDistance();
  IterationResult CompareDistance(int first, double previous, double& distance);
  int GetProjection(int first, long index, KORSurParam& param, KORMathPoint& point, double& distance);
  void SetSpringsGain(double gain);
  int SolveModel();

  int update_springs = 1;
  KORNurbsSurface* surface = nullptr;
  KORMathSetOfPointsND* cloud = nullptr;
  int point_count = 0;
  double max_dist = 0.0;
  double min_dist = 0.0;
  int max_iter = 0;
  KORMathDirection* direction = nullptr;
  double gain = 1.0;
  std::shared_ptr<Shared> shared;
};

#endif
