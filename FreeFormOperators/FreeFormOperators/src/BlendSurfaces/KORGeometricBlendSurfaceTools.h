#ifndef KORGeometricBlendSurfaceTools_h
#define KORGeometricBlendSurfaceTools_h

// The operator name of the geometric blend's input errors.
inline constexpr const char* GeoBlendName = "KORGeometricBlendSurface";

// Raises the blend's operator error: the curves give no blend that can be made.
[[noreturn]] void GeoBlendRaiseNoBlend(const char* iFile, int iLine);

#endif
