#ifndef KORGoldenContainer_h
#define KORGoldenContainer_h

// One container holding every geometry type the factory creates, built from fixed data so that its
// stream and its evaluations are the same on every run: the subject of the golden tests, and of
// benchmarks of evaluation, creation and streaming.

#include "KORCurve.h"
#include "KORLaw.h"
#include "KORPCurve.h"
#include "KORPoint.h"
#include "KORRootContainerTOV.h"
#include "KORSurface.h"

#include <ctime>
#include <string>
#include <vector>

// The families of geometry; a family brings the supports it needs.
enum KORGoldenFamily : unsigned int
{
  KORGoldenCurves = 1,
  KORGoldenPCurvesAndLaws = 2,
  KORGoldenSurfaces = 4,
  // Foreign curve and surface, whose data classes are those of the tests.
  KORGoldenForeign = 8,
  // Point clouds: a body with every kind of cell on one set of points, and the older clouds.
  KORGoldenClouds = 16,
  KORGoldenEverything = 31
};

template <class Itf>
struct KORGoldenNamed
{
  std::string name;
  Itf* object;
};

// What was built, by kind, in creation order; names are unique.
struct KORGoldenObjects
{
  std::vector<KORGoldenNamed<KORPoint>> points;
  std::vector<KORGoldenNamed<KORCurve>> curves;
  std::vector<KORGoldenNamed<KORPCurve>> pcurves;
  std::vector<KORGoldenNamed<KORLaw>> laws;
  std::vector<KORGoldenNamed<KORSurface>> surfaces;
};

// The modification time written with the golden containers.
inline constexpr time_t KORGoldenWrittenTime = 1000;

// Builds the families asked for in iRoot's working container (which should be empty) through its
// factory.
KORGoldenObjects KORBuildGoldenContainer(KORRootContainerTOV* iRoot, unsigned int iFamilies = KORGoldenEverything);

// Sets the modification time that a save writes to KORGoldenWrittenTime (a change to the container
// since sets it to the clock again).
void KORPinGoldenTime(KORRootContainerTOV* iRoot);

#endif
