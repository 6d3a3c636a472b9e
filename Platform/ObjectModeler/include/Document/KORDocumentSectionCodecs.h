#ifndef KORDocumentSectionCodecs_h
#define KORDocumentSectionCodecs_h

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class KORDocument;

// The codecs that keep what other libraries hang on a document (containers, bodies, graphs) in
// sections of its file, each registered by name when its library loads.
class KORDocumentSectionCodecs
{
public:
  // Attaches what a section made to the document being read; it must not fail.
  using Attach = std::function<void(KORDocument&)>;
  struct Codec
  {
    // Appends the section's bytes to the file's, leaving those before untouched; false when the
    // document has nothing for it (no section written, whatever was appended). May throw: the save
    // then fails.
    std::function<bool(const KORDocument&, std::vector<unsigned char>&)> write;
    // Checks every byte and makes what they hold, attaching nothing yet; an empty Attach for bad bytes.
    std::function<Attach(const unsigned char*, std::size_t)> read;
  };

  // 0 for an empty name, a codec missing either function or a name already registered.
  static int Register(const char* iName, Codec iCodec);
  static int Unregister(const char* iName);
  // Null when none has that name.
  static const Codec* Find(const std::string& iName);
  // The registered names, in order.
  static std::vector<std::string> ListNames();
};

#endif
