#ifndef KORLegacyDistance_h
#define KORLegacyDistance_h

class KORBaseUnknown;
class KORCartesianPoint;

// The run and the results that the four legacy minimum distances share: the distance and a bound
// point on each input (the distance holds a reference on each), one solution at most, and its index.
class KORLegacyDistance
{
public:
  // Which kinds each input may be: a point, a curve, a surface.
  struct Kinds
  {
    bool point;
    bool curve;
    bool surface;
  };

  KORLegacyDistance(const KORBaseUnknown* iFirst, const KORBaseUnknown* iSecond, Kinds iKinds);
  ~KORLegacyDistance();
  KORLegacyDistance(const KORLegacyDistance&) = delete;
  KORLegacyDistance& operator=(const KORLegacyDistance&) = delete;

  // The run of the frame, left before its solution. The results of a former run go first.
  void Run();
  void Clear();

  void BeginningPoint() { _index = -1; }
  bool NextPoint() { return ++_index < _count; }
  // The run of the distances left on their solution: NextPoint once, iErrorLine on the error stream
  // when there is none.
  void MoveToSolution(const char* iErrorLine);

  double GetDistance() const { return _distance; }
  int GetIndex() const { return _index; }
  int GetCount() const { return _count; }
  const KORBaseUnknown* GetFirst() const { return _first; }
  const KORBaseUnknown* GetSecond() const { return _second; }
  // The point found on the first input, or on the second.
  KORCartesianPoint* GetPoint(bool iOnFirst) const { return iOnFirst ? _onFirst : _onSecond; }
  // The point on iInput: the first input's when it is the first, else the second's.
  KORCartesianPoint* GetPointOn(const KORBaseUnknown* iInput) const { return GetPoint(iInput == _first); }

private:
  const KORBaseUnknown* _first;
  const KORBaseUnknown* _second;
  Kinds _kinds;
  double _distance = 0.0;
  KORCartesianPoint* _onFirst = nullptr;
  KORCartesianPoint* _onSecond = nullptr;
  int _count = 0;
  int _index = -1;
};

#endif
