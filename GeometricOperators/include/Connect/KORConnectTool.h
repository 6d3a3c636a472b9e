#ifndef KORConnectTool_h
#define KORConnectTool_h

// What kind of blend a connect builds, and its size. The connects and their computer factories
// switch on GetType.
class KORConnectTool
{
public:
  virtual ~KORConnectTool() = default;
  virtual long GetType() const = 0;

protected:
  KORConnectTool() = default;
  KORConnectTool(const KORConnectTool&) = default;
  KORConnectTool& operator=(const KORConnectTool&) = default;
};

// The values of GetType.
namespace KORConnectToolType
{
inline constexpr long SweepSegment = 0;
inline constexpr long ConstantFillet = 1;
inline constexpr long VariableFillet = 2;
inline constexpr long ChamferDistances = 3;
inline constexpr long ChamferDistanceAngle = 4;
inline constexpr long Parallel = 8;
inline constexpr long Corner = 9;
inline constexpr long CurveMapping = 10;
} // namespace KORConnectToolType

#endif
