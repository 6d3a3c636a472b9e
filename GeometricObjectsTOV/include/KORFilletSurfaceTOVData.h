#ifndef KORFilletSurfaceTOVData_h
#define KORFilletSurfaceTOVData_h

// The stored settings of a fillet surface. Copied as a whole, pointers included.
class KORGeometry;
class KORPCurve;
class KORFilletSurfaceTOVToolData;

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

  long kind = GenericFillet;
  double radius = 0.0;
  // 1 when the represented surface runs from contact 2 to contact 1.
  short bordersSwapped = 0;
  // First and last section parameters.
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
  KORPCurve* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  short configuration = 0;
};

#endif
