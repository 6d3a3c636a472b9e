#ifndef KORNurbsDegreeLimits_h
#define KORNurbsDegreeLimits_h

// The degrees that the NURBS mathematics stands behind.
namespace KORNurbsDegreeLimits
{
// Highest degree that an operation raising a degree may produce. The arcs are evaluated in the power
// basis, whose rounding grows about threefold per degree: up to this degree a curve anywhere within
// the model size keeps its shape to the resolution, above it it does not.
inline constexpr long kMaxRaisedDegree = 20;
} // namespace KORNurbsDegreeLimits

#endif
