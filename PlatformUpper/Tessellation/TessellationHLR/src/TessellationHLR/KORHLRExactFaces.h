#ifndef KORHLRExactFaces_h
#define KORHLRExactFaces_h

#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"

#include <vector>

class KORBRepFace;
struct KORTessMesh;

// The faces of placed bodies on their exact surfaces (planes, cylinders), trimmed by their meshes'
// domains, for telling whether a point of an exact curve is hidden: the visible parts of curves then
// end where the exact outlines and silhouettes cross them, not where the meshes' do.
class KORHLRExactFaces
{
public:
  // iCentral: from the eye, else parallel along iDirection (a unit vector); iScale the size of the scene.
  KORHLRExactFaces(const KORMathPoint& iEye, const KORMathVector& iDirection, int iCentral, double iScale)
    : _eye(iEye), _direction(iDirection), _central(iCentral), _scale(iScale)
  {
  }

  // A body placed by iPlacement (invertible); answers its number for AddFace.
  int AddBody(const KORMathTransformation& iPlacement);
  // A face of body iBody with its mesh in the body's own coordinates.
  void AddFace(int iBody, const KORBRepFace& iFace, const KORTessMesh& iMesh);

  // True when the ray from iPoint (in the world) to the eye meets a face away from iPoint.
  bool Hidden(const KORMathPoint& iPoint) const;

private:
  struct PlaneFace
  {
    int body;
    KORMathPoint origin;
    KORMathVector normal, first, second;
    double low[2], high[2];
    std::vector<double> triangles; // 6 values per triangle: its corners in (first, second)
  };
  struct CylinderFace
  {
    int body;
    KORMathPoint origin;
    KORMathVector axis, reference, side;
    double radius, angle, lowAngle, highAngle, lowHeight, highHeight;
  };

  bool HitsPlane(const PlaneFace& iFace, const KORMathPoint& iPoint, const KORMathVector& iRay, double iFrom,
                 double iTo) const;
  bool HitsCylinder(const CylinderFace& iFace, const KORMathPoint& iPoint, const KORMathVector& iRay, double iFrom,
                    double iTo) const;

  KORMathPoint _eye;
  KORMathVector _direction;
  int _central;
  double _scale;
  std::vector<KORMathTransformation> _inverses;
  std::vector<PlaneFace> _planes;
  std::vector<CylinderFace> _cylinders;
};

#endif
