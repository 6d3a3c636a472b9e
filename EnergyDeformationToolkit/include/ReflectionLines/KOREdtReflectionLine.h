#ifndef KOREdtReflectionLine_h
#define KOREdtReflectionLine_h

#include <memory>

class ConstrainedSetOfSurParams;
class KORCrvLimits;
class KOREnergyDeformableSurface;
class KORGeoFactory;
class KORLine;
class KORMathDirection;
class KORMathPoint;
class KORNurbsSurface;
class KORPCurve;
class KORSetOfSurParams;
class KORSurParam;
class KORListPtrConstrainedSetOfSurParams;

// Reshapes a NURBS surface so that the reflection of a straight light (a neon line) seen from an eye
// point shows along chosen curves of the surface or at chosen surface points: at each point a vector
// spring pulls the surface normal towards the bisector of the directions to the eye and to the neon.
// The surface's four edges are held in position.
//
// A copy shares the model, the reference clone and the constrained sets with the object it was copied
// from; the last of them to go frees them.
class KOREdtReflectionLine
{
public:
  // A model of its own on the surface.
  KOREdtReflectionLine(KORNurbsSurface* surface, KORMathPoint& eye);
  // The caller's model (not owned); its geometry is the surface.
  KOREdtReflectionLine(KOREnergyDeformableSurface* model, KORMathPoint& eye);
  KOREdtReflectionLine(const KOREdtReflectionLine& other);
  KOREdtReflectionLine& operator=(const KOREdtReflectionLine& other);
  ~KOREdtReflectionLine();

  // Constrains the reflection along the curve within the limits (100 samples): 0 done, 1 failed. A
  // curve constrained again keeps its neon for a null neon and its gain for a gain <= 0.
  int Constrain(KORPCurve* curve, KORCrvLimits& limits, double gain, KORLine* neon);
  // The same at the caller's surface parameters (not owned).
  int Constrain(KORSetOfSurParams* points, double gain, KORLine* neon);
  // Removes a set and its springs.
  void Release(KORPCurve* curve);
  void Release(KORSetOfSurParams* points);
  // The model's solve: 0 done, 1 failed.
  int Solve();
  // 1: later constraints read points and normals on the clone taken at construction.
  void SetReferenceShape(int flag);

  KOREnergyDeformableSurface* GetModel() const;

private:
  struct Shared;

  void CreateModel();
  class KORPNurbs* CreatePNurbs(int iso, int side);
  static KORNurbsSurface* Duplicate(KORNurbsSurface* surface);
  ConstrainedSetOfSurParams* GetCSSP(KORPCurve* curve) const;
  ConstrainedSetOfSurParams* GetCSSP(KORSetOfSurParams* points) const;
  // A new set at the end of the list; null (nothing added) without a neon or with a gain not finite.
  ConstrainedSetOfSurParams* AddSet(KORPCurve* curve, KORSetOfSurParams* points, double gain, KORLine* neon);
  // A set constrained again: the new neon and gain when given, its springs gone.
  void Refresh(ConstrainedSetOfSurParams* set, double gain, KORLine* neon);
  void Discretize(ConstrainedSetOfSurParams* set, KORCrvLimits& limits);
  int ConstrainNormals(ConstrainedSetOfSurParams* set);
  int AttractNormal(KORSurParam& param, ConstrainedSetOfSurParams* set);
  int ComputeNewNormal(KORSurParam& param, KORLine* neon, KORMathDirection& normal);
  int ComputePointOnNeon(const KORMathPoint& point, const KORMathDirection& normal, KORLine* neon,
                         KORMathPoint& on_neon);
  void RemoveSprings(ConstrainedSetOfSurParams* set);
  void ReleaseSet(ConstrainedSetOfSurParams* set);
  // Releases a set found, or writes the line for one not found.
  void ReleaseOrReport(ConstrainedSetOfSurParams* set, const char* unknown);

  KORNurbsSurface* surface = nullptr;
  double eye[3] = {0.0, 0.0, 0.0};
  KORGeoFactory* factory = nullptr;
  int use_reference_shape = 0;
  std::shared_ptr<Shared> shared;
};

#endif
