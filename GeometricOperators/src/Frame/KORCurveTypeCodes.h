#ifndef KORCurveTypeCodes_h
#define KORCurveTypeCodes_h

// Geometric type identifiers of the curves and points whose kind the operators test with IsATypeOf.
namespace KORCurveTypeCode
{
inline constexpr unsigned int Curve = 0x03000002u;
inline constexpr unsigned int Line = 0x03500003u;
inline constexpr unsigned int Circle = 0x03310004u;
inline constexpr unsigned int Ellipse = 0x03320004u;
inline constexpr unsigned int EdgeCurve = 0x03400003u;
inline constexpr unsigned int IntCurve = 0x03410004u;
inline constexpr unsigned int SimCurve = 0x03430004u;
inline constexpr unsigned int ContactCurve = 0x03440004u;
inline constexpr unsigned int PCurve = 0x03700003u;
inline constexpr unsigned int PCircle = 0x03710004u;
inline constexpr unsigned int PLine = 0x03740004u;
inline constexpr unsigned int PSpline = 0x03770004u;
inline constexpr unsigned int Point = 0x04000002u;
inline constexpr unsigned int MacroPoint = 0x04200003u;
inline constexpr unsigned int PointOnCurve = 0x04300003u;
inline constexpr unsigned int PointOnEdgeCurve = 0x04310004u;
inline constexpr unsigned int PointOnSurface = 0x04400003u;
inline constexpr unsigned int NurbsCurve = 0x03600003u;
inline constexpr unsigned int SplineCurve = 0x03800003u;
inline constexpr unsigned int MergedCurve = 0x03420004u;
inline constexpr unsigned int PNurbs = 0x03750004u;
} // namespace KORCurveTypeCode

#endif
