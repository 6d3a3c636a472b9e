#ifndef KORSurfaceLimitWarnings_h
#define KORSurfaceLimitWarnings_h

#include <atomic>
#include <initializer_list>
#include <string>

// The deprecated value forms of the limit getters of a surface class.
enum class KORSurfaceLimitForm
{
  Start,
  End,
  Max,
  InternalMax
};

// The one-time warnings of the deprecated value forms of one surface class: "Warning. Ne plus utiliser
// <type><class>::<form>(...). Remplacer par void <class>::<form>(...).", where <type> (iStartEndType) is
// written only for the start and end forms; the forms in iSilent print nothing. One object per class
// (a function-local static), so that each form of each class warns once per process.
class KORSurfaceLimitWarnings
{
public:
  explicit KORSurfaceLimitWarnings(const char* iClassName, const char* iStartEndType = "",
                                   std::initializer_list<KORSurfaceLimitForm> iSilent = {});
  KORSurfaceLimitWarnings(const KORSurfaceLimitWarnings&) = delete;
  KORSurfaceLimitWarnings& operator=(const KORSurfaceLimitWarnings&) = delete;

  void Warn(KORSurfaceLimitForm iForm);

private:
  static constexpr int kForms = 4;
  std::string _texts[kForms];
  std::atomic<bool> _warned[kForms];
};

#endif
