#ifndef KORSiMuActor_h
#define KORSiMuActor_h

#include <string>
#include <vector>

// An actor of the simulation player: a type, a count of references (made with one; the last
// ActorRelease destroys it) and the log of the connections it sends on: which notification goes to
// which receiver and its method, in the order they were made.
class KORSiMuActor
{
public:
  struct Connection
  {
    std::string notification;
    const KORSiMuActor* receiver;
    std::string method;
  };

  explicit KORSiMuActor(const char* iType);
  KORSiMuActor(const KORSiMuActor&) = delete;
  KORSiMuActor& operator=(const KORSiMuActor&) = delete;

  const char* GetType() const { return _type.c_str(); }
  void ActorAddRef() { ++_count; }
  void ActorRelease();
  int GetReferenceCount() const { return _count; }

  // A null receiver, notification or method connects nothing.
  void MakeReceiverSensitive(const char* iNotification, KORSiMuActor* iReceiver, const char* iMethod);
  const std::vector<Connection>& GetConnections() const { return _connections; }

protected:
  virtual ~KORSiMuActor() = default;

private:
  std::string _type;
  int _count = 1;
  std::vector<Connection> _connections;
};

#endif
