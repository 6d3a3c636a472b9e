#ifndef KOR2DManipulator_h
#define KOR2DManipulator_h

#include "KOR2DManipulatorNotification.h"
#include "KORCommand.h"
#include "KORMathPoint2D.h"

#include <array>
#include <vector>

class KORRep;

// A 2D manipulator on representations: it records its position (an origin and two axes) and the
// representations it grips, and sends its notifications when a test fires them (Fire*), to its
// subscribers (AddAnalyseNotificationCB with Get*Notification) and up to its father. The host deletes
// it with Destroy, which requests its delayed destruction.
class KOR2DManipulator : public KORCommand
{
public:
  enum Event : int
  {
    Preactivate = 0,
    Activate,
    BeginManipulate,
    Manipulate,
    EndManipulate,
    Edit,
    EndEdit,
    Context,
    EndContext,
    EventCount
  };
  struct Position
  {
    KORMathPoint2D origin;
    std::array<double, 2> first{1.0, 0.0};
    std::array<double, 2> second{0.0, 1.0};
  };

  // The manipulation style and the last argument are kept as given.
  KOR2DManipulator(const char* iName, KORRep* iRep, KORCommand* iFather, int iStyle, int iLast);
  ~KOR2DManipulator() override;

  static KOR2DManipulator* FindManipulator(const KORRep* iRep);
  static void Destroy(KOR2DManipulator* iManipulator);

  void AddRepToManipulate(KORRep* iRep);
  void RemoveRepToManipulate(const KORRep* iRep);
  const std::vector<KORRep*>& GetRepsToManipulate() const { return _reps; }
  int GetStyle() const { return _style; }
  int GetLastArgument() const { return _last; }

  const Position& GetPosition() const { return _position; }
  void SetPosition(const Position& iPosition) { _position = iPosition; }

  KORNotification* GetNotification(Event iEvent) const;
  KORNotification* GetPreactivateNotification() const { return GetNotification(Preactivate); }
  KORNotification* GetActivateNotification() const { return GetNotification(Activate); }
  KORNotification* GetBeginManipulateNotification() const { return GetNotification(BeginManipulate); }
  KORNotification* GetManipulateNotification() const { return GetNotification(Manipulate); }
  KORNotification* GetEndManipulateNotification() const { return GetNotification(EndManipulate); }
  KORNotification* GetEditNotification() const { return GetNotification(Edit); }
  KORNotification* GetEndEditNotification() const { return GetNotification(EndEdit); }
  KORNotification* GetContextNotification() const { return GetNotification(Context); }
  KORNotification* GetEndContextNotification() const { return GetNotification(EndContext); }

  // A test's click at a model point: the indication handed out next is that point, then the event's
  // notification is sent. A manipulate step also moves the origin by (dx, dy) and carries it.
  void Fire(Event iEvent, const KORMathPoint2D& iPoint = KORMathPoint2D());
  void FireManipulate(double iDX, double iDY);

  // "KOR2DIndication": a new KOR2DIndication of the last fired point, owned by the caller.
  void* SendCommandSpecificObject(const char* iClassName, KORNotification* iNotification) override;

private:
  std::vector<KORRep*> _reps;
  int _style;
  int _last;
  Position _position;
  KORMathPoint2D _indicated;
  std::array<KOR2DManipulatorNotification*, EventCount> _notifications{};
};

#endif
