#ifndef KORManagerTools_h
#define KORManagerTools_h

#include "KORListPtrKORITOVObject.h"
#include "KORRawCollint.h"

#include <exception>

class KORCurve;
class KORGeometry;
class KORITOVObject;
class KORSurface;

// Type codes of the modeler's IsATypeOf scheme that the managers test.
namespace KORManagerType
{
inline constexpr unsigned int Geometry = 0x1;
inline constexpr unsigned int CloudOfPoints = 0x2000002;
inline constexpr unsigned int Curve = 0x3000002;
inline constexpr unsigned int EdgeCurve = 0x3400003;
inline constexpr unsigned int PCurve = 0x3700003;
inline constexpr unsigned int Point = 0x4000002;
inline constexpr unsigned int CartesianPoint = 0x4100003;
inline constexpr unsigned int PointOnCurve = 0x4300003;
inline constexpr unsigned int PointOnEdgeCurve = 0x4310004;
inline constexpr unsigned int PointOnSurface = 0x4400003;
inline constexpr unsigned int Surface = 0x6000002;
inline constexpr unsigned int FilletSurface = 0x6060004;
inline constexpr unsigned int RevolutionSurface = 0x60a0004;
inline constexpr unsigned int TabulatedCylinder = 0x60d0004;
inline constexpr unsigned int NonLinearTransfoSurface = 0x6110004;
inline constexpr unsigned int LinearTransfoSurface = 0x6120004;
inline constexpr unsigned int Body = 0x8000002;
inline constexpr unsigned int Cell = 0x9000002;
inline constexpr unsigned int Domain = 0xa000002;
inline constexpr unsigned int ReportedCell = 0x9200003;
inline constexpr unsigned int ReportedDomain = 0xa100003;
} // namespace KORManagerType

// The direct links of an object and their flags (a missing flag counts as 0).
struct KORManagerLinks
{
  explicit KORManagerLinks(const KORITOVObject* iObject);

  int Size() const { return links.Size(); }
  // Ranks from 1.
  KORITOVObject* Link(int iRank) const { return links[iRank]; }
  int Flag(int iRank) const { return iRank >= 1 && iRank <= flags.Size() ? flags[iRank] : 0; }

  KORListPtrKORITOVObject links;
  KORRawCollint flags;
};

// The object as a surface, a curve or a geometry, as its type code says; null otherwise.
KORSurface* KORManagerAsSurface(KORITOVObject* iObject);
KORCurve* KORManagerAsCurve(KORITOVObject* iObject);
KORGeometry* KORManagerAsGeometry(KORITOVObject* iObject);
// A closed curve, or an edge curve one of whose curves is closed.
bool KORManagerIsClosedCurve(KORCurve* iCurve);

// Body, cell or domain.
bool KORManagerIsTopology(const KORITOVObject* iObject);

// Writes an error caught in a destructor on the modeler's error output.
void KORManagerReportError(const char* iWhere, const std::exception& iError);
void KORManagerReportError(const char* iWhere);

#endif
