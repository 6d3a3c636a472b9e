#ifndef KORConnectStartHomotopy_h
#define KORConnectStartHomotopy_h

#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSkillValue.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORConnectTool;
class KORCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnSurface;
class KORSurface;
struct KORConnectToolKit;

// A start point of the system of a connect between two surfaces (constant or variable fillet,
// chamfer) near a point of the edge where they meet, the edge point given on a p-curve of each
// surface. The system is solved across the edge, in the plane of parameter space normal to the edge
// there; when that fails, from a geometric estimate of the section projected onto the surfaces.
//
// A start point is (U1, V1, U2, V2), and the spine parameter W for a variable fillet. Diagnostics:
// 1 a start was found; 2 neither solve converged; 0 not run, a degenerate section (opposite normals
// for a fillet, parallel ones for a chamfer) or contact points within the resolution.
class KORConnectStartHomotopy
{
public:
  // The surfaces' maximal limits. iOffset (4 values, 5 for a variable fillet, or null) moves the edge
  // point before solving. BASIC runs at once. Without a kit, the library's tools.
  KORConnectStartHomotopy(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1, long iOrientation1,
                          KORPCurve* iPCurve2, KORCrvParam iParam2, long iOrientation2, const KORConnectTool* iTool,
                          KORSkillValue iSkill, double* iOffset, const KORConnectToolKit* iKit = nullptr);
  KORConnectStartHomotopy(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1, long iOrientation1,
                          KORSurLimits iLimits1, KORPCurve* iPCurve2, KORCrvParam iParam2, long iOrientation2,
                          KORSurLimits iLimits2, const KORConnectTool* iTool, KORSkillValue iSkill, double* iOffset,
                          const KORConnectToolKit* iKit = nullptr);
  KORConnectStartHomotopy(const KORConnectStartHomotopy&) = delete;
  KORConnectStartHomotopy& operator=(const KORConnectStartHomotopy&) = delete;
  ~KORConnectStartHomotopy();

  void Run();
  long GetDiagnostic() const { return _diagnostic; }

  // The results of a Run that found a start; otherwise they raise 0x20005 ("Run", the method).
  // The four start coordinates, five for a variable fillet.
  void GetStartPoint(double* oValues) const;
  // Result parameter 1 for surface 1, else result parameter 2.
  KORSurParam GetSurfaceParam(const KORSurface* iSurface) const;
  // The spine parameter.
  KORCrvParam GetCrvParam(const KORCurve* iCurve) const;
  // The section, created in the factory: an arc of the fillet's circle, or the chamfer's segment.
  KORCurve* GetCurve() const;
  // A point of the factory at the contact on that surface; null unless a start was found.
  KORPointOnSurface* GetPointOnSurface(const KORSurface* iSurface) const;

  // Spine limits for the next Run of a variable fillet; both pointers must live until then.
  void SetSpineLimits(const KORCrvParam* iStart, const KORCrvParam* iEnd);

private:
  long Dimension() const;
  long ToolType() const;
  void CheckFound(const char* iMethod) const;
  // Solves the tool's system on the hyperplane Q.X + c = 0 from ioX: 0 when solved.
  int SolveOnCrossPlane(const double* iNormal, double iConstant, double* ioX, bool iRetryReduced);
  void KeepResult(const double* iX);
  bool EstimateSection(double* ioX);

  KORPCurve* _pcurve1;
  KORPCurve* _pcurve2;
  long _orientation1;
  long _orientation2;
  KORCrvParam _edgeParam1;
  KORCrvParam _edgeParam2;
  KORCrvParam _spineParam;
  KORSurParam _result1;
  KORSurParam _result2;
  KORSurLimits _limits1;
  KORSurLimits _limits2;
  KORMathDirection _direction1;
  KORMathDirection _direction2;
  KORMathPoint _contact1;
  KORMathPoint _contact2;
  KORMathPoint _centre;
  KORSurface* _surface1;
  KORSurface* _surface2;
  KORGeoFactory* _factory;
  const KORConnectTool* _tool;
  const KORConnectToolKit& _kit;
  double _radius = 0.0;
  long _diagnostic = 0;
  double _start[5] = {};
  std::vector<double> _offset;
  const KORCrvParam* _spineStart = nullptr;
  const KORCrvParam* _spineEnd = nullptr;
};

// Deletes the operator; null does nothing.
void Remove(KORConnectStartHomotopy* iOperator);

#endif
