#ifndef KORParamSources_h
#define KORParamSources_h

// The source positions that the errors of the parameter classes report.
namespace KORParamSources
{
inline constexpr const char* CrvLimits = "GeometricObjects\\GeometricImpl.m\\src\\KORCrvLimits";
inline constexpr const char* SurLimits = "GeometricObjects\\GeometricImpl.m\\src\\KORSurLimits";
inline constexpr const char* CrvParamReference = "GeometricObjects\\GeometricImpl.m\\src\\KORCrvParamReference";
inline constexpr const char* SurParamReference = "GeometricObjects\\GeometricImpl.m\\src\\KORSurParamReference";
} // namespace KORParamSources

#endif
