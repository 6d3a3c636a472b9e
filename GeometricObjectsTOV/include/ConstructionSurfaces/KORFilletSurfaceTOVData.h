#ifndef KORFilletSurfaceTOVData_h
#define KORFilletSurfaceTOVData_h

// The stored settings of a fillet surface. Copied as a whole, pointers included.
class KORGeometry;
class KORFilletSurfaceTOVToolData;

// A contact of a sphere fillet in the fillet's parameter plane, kept as values so that a border can
// be made from it in any factory: a segment between two parameters (a contact on a parallel), or
// u = c0 + c1 t with v the latitude law of the great circle through the contact (the five
// coefficients of a KORMathArctanCosX), over t in [start, end] within [maxStart, maxEnd].
struct KORFilletSphereContact
{
  enum Form : short
  {
    None = 0,
    Segment = 1,
    GreatCircle = 2
  };

  short form = None;
  double segmentStart[2] = {0.0, 0.0};
  double segmentEnd[2] = {0.0, 0.0};
  double c0 = 0.0;
  double c1 = 1.0;
  double latitudeLaw[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  double start = 0.0;
  double end = 0.0;
  double maxStart = 0.0;
  double maxEnd = 0.0;
};

class KORFilletSurfaceTOVData
{
public:
  // What represents the fillet.
  enum Kind : long
  {
    GenericFillet = 0,
    CircularSweep = 1,
    Cylinder = 2,
    Torus = 3,
    Sphere = 4
  };
  // The sphere contacts: the moving contact (one contact at the pole), or contacts 1 and 2 (both on
  // great circles, configuration 32).
  enum SphereContactRank : int
  {
    MovingContact = 0,
    FirstContact = 1,
    SecondContact = 2
  };

  long kind = GenericFillet;
  double radius = 0.0;
  // 1 when the represented surface runs from contact 2 to contact 1.
  short bordersSwapped = 0;
  // First and last section parameters (for a sphere, the coefficients c0 and c1 of its moving contact).
  double firstParam = 0.0;
  double lastParam = 0.0;
  KORGeometry* support1 = nullptr;
  KORGeometry* support2 = nullptr;
  KORGeometry* support3 = nullptr;
  long orientation1 = 0;
  long orientation2 = 0;
  long orientation3 = 0;
  KORGeometry* contact1 = nullptr;
  KORGeometry* contact2 = nullptr;
  KORGeometry* contact3 = nullptr;
  // Owned by the fillet.
  KORFilletSurfaceTOVToolData* toolData = nullptr;
  // Known after Set only: a record does not carry them.
  KORFilletSphereContact sphereContacts[3];
  short configuration = 0;
};

#endif
