#ifndef KORMathAttrNames_h
#define KORMathAttrNames_h

class KORMathAttrString;

// Names of the solver options, defined once. Several options are known under two names in the
// callers: the AttrFunctionX... forms are the same strings as the plain ones.

// Marching of implicit systems.
inline constexpr const char* AttrSingularity = "KORMathSingularity";
inline constexpr const char* AttrWithVectors = "WithVectors";
inline constexpr const char* AttrTwoTangents = "TwoTangents";
inline constexpr const char* AttrNotInverse = "KORMathNotInverse";
inline constexpr const char* AttrConstraintOption = "KORMathConstraintOption";
inline constexpr const char* AttrSystemLightSingularityTreatment = "LightSingularityTreatment";

// Root searches in boxes.
inline constexpr const char* AttrDiscretizationMethod = "DiscretizationMethod";
inline constexpr const char* AttrNoSingularityTreatment = "NoSingularityTreatment";
inline constexpr const char* AttrSamplingPointsX = "SamplingPointsX";
inline constexpr const char* AttrSamplingPointsY = "SamplingPointsY";

// Minimisations.
inline constexpr const char* AttrGridGlobalOptimum = "GridGlobalOptimum";
inline constexpr const char* AttrInteriorExtremum = "InteriorExtremum";
inline constexpr const char* AttrAbsoluteExtremum = "AbsoluteExtremum";
inline constexpr const char* AttrLimitValue = "LimitValue";
inline constexpr const char* AttrTolForCst = "TolForCst";
inline constexpr const char* AttrMinimizeWithInits = "MinimizeWithInits";
inline constexpr const char* AttrBFGS = "BFGS";

// Functions of one variable.
inline constexpr const char* AttrFunctionXLimitValue = AttrLimitValue;
inline constexpr const char* AttrFunctionXInteriorExtremum = AttrInteriorExtremum;
inline constexpr const char* AttrFunctionXAbsoluteExtremum = AttrAbsoluteExtremum;
inline constexpr const char* AttrFunctionXDiscretizationMethod = AttrDiscretizationMethod;
inline constexpr const char* AttrFunctionXAbsoluteTolerance = "AbsoluteTolerance";
inline constexpr const char* AttrFunctionXSamplingPoints = "SamplingPoints";

// Samplings: the stop parameters, a KORMathAttrPointerValue to a one-dimensional point set.
inline constexpr const char* AttrStopParam = "StopParam";

// The two switches most marchings take, active.
extern const KORMathAttrString KORMathSingularity;
extern const KORMathAttrString KORMathConstraintOption;

#endif
