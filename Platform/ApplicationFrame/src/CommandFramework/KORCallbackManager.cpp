#include "KORCallbackManager.h"

#include "KOREventSubscriber.h"

#include <algorithm>
#include <cstring>

KORCallbackManager::KORCallbackManager() : _alive(std::make_shared<bool>(true)) {}

KORCallbackManager::~KORCallbackManager()
{
  *_alive = false;
  for (const auto& entry : _entries)
  {
    if (!entry->removed && entry->subscriber)
      entry->subscriber->Forget(this);
  }
}

KORCallback KORCallbackManager::AddCallback(KOREventSubscriber* iSubscriber, KORCallbackEvent iEvent,
                                            Function iFunction, KORCallbackData iData)
{
  if (!iEvent || !iFunction)
    return 0;
  _entries.push_back(std::make_unique<Entry>(Entry{++_lastId, iSubscriber, iEvent, std::move(iFunction), iData, false}));
  if (iSubscriber)
    iSubscriber->Subscribed(this);
  return _lastId;
}

void KORCallbackManager::MarkRemoved(Entry& ioEntry)
{
  ioEntry.removed = true;
  KOREventSubscriber* subscriber = ioEntry.subscriber;
  ioEntry.subscriber = nullptr;
  if (!subscriber)
    return;
  const bool stillSubscribed = std::any_of(_entries.begin(), _entries.end(), [subscriber](const auto& e) {
    return !e->removed && e->subscriber == subscriber;
  });
  if (!stillSubscribed)
    subscriber->Forget(this);
}

void KORCallbackManager::Compact()
{
  if (_dispatchDepth == 0)
    std::erase_if(_entries, [](const auto& e) { return e->removed; });
}

int KORCallbackManager::RemoveCallback(KORCallback iCallback)
{
  int removed = 0;
  for (auto& entry : _entries)
  {
    if (!entry->removed && entry->id == iCallback)
    {
      MarkRemoved(*entry);
      ++removed;
    }
  }
  Compact();
  return removed;
}

int KORCallbackManager::RemoveCallbacksOn(const KOREventSubscriber* iSubscriber, KORCallbackEvent iEvent,
                                          KORCallbackData iData)
{
  int removed = 0;
  for (auto& entry : _entries)
  {
    if (!entry->removed && entry->subscriber == iSubscriber && iEvent && entry->event == iEvent &&
        entry->data == iData)
    {
      MarkRemoved(*entry);
      ++removed;
    }
  }
  Compact();
  return removed;
}

int KORCallbackManager::RemoveSubscriberCallbacks(const KOREventSubscriber* iSubscriber)
{
  int removed = 0;
  for (auto& entry : _entries)
  {
    if (!entry->removed && iSubscriber && entry->subscriber == iSubscriber)
    {
      MarkRemoved(*entry);
      ++removed;
    }
  }
  Compact();
  return removed;
}

int KORCallbackManager::DispatchCallbacks(KORCallbackEvent iEvent, KORNotification* iNotification, void* iSender)
{
  if (!iEvent)
    return 0;
  const std::shared_ptr<bool> alive = _alive;
  const size_t count = _entries.size();
  int called = 0;
  ++_dispatchDepth;
  for (size_t i = 0; i < count; ++i)
  {
    Entry& entry = *_entries[i];
    if (entry.removed || entry.event != iEvent)
      continue;
    ++called;
    entry.function(iEvent, iSender, iNotification, entry.data, entry.id);
    if (!*alive)
      return called;
  }
  --_dispatchDepth;
  Compact();
  return called;
}

int KORCallbackManager::GetCallbackCount() const
{
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->removed; }));
}
