#ifndef KORDocumentFile_h
#define KORDocumentFile_h

#include "KORFeatureDocument.h"
#include "_SEQUENCE_octet.h"

#include <cstddef>
#include <string>
#include <vector>

// The document file: a magic, a version, then typed sections each with a 64-bit length (the document,
// its links, property sets, storages, features, the sections of registered codecs by name), an end
// section and, from version 2 on, the CRC-32 of all that (a file that fails it is damaged). Reading
// checks every length, count and type against what is left and changes the document only once the
// whole file passed.
class KORDocumentFile
{
public:
  // Why a file gave no document: none in it (not a document file, a later version), or damaged.
  enum Result
  {
    Read = 0,
    NoDocument = 11,
    Damaged = 1127
  };

  // The file's bytes; raises what a codec raised.
  static std::vector<unsigned char> Encode(const KORFeatureDocument& iDocument);
  // Reads the bytes into an empty document; on failure the document is as it was.
  static Result Decode(const unsigned char* iData, std::size_t iSize, KORFeatureDocument& ioDocument);
  // The type and UUID that a file's first bytes give; NoDocument when they give none.
  static Result ReadHeader(const unsigned char* iData, std::size_t iSize, std::string& oType, _SEQUENCE_octet& oUuid);
  // The bytes of a regular file; false for anything else, when it cannot be read or KORFileAccess
  // refuses reading it. At most iLimit bytes
  // are read when one is given.
  static bool ReadFile(const char* iPath, std::vector<unsigned char>& oBytes, std::size_t iLimit = 0);
  // Replaces the file only once the new bytes are whole and synced (the durable save of the system); on
  // failure the old file is as it was and no new file is left. The reason goes to oReason.
  static bool WriteFile(const char* iPath, const std::vector<unsigned char>& iBytes, std::string& oReason);
  // Gives a document made from another's file an identity of its own.
  static void SetUuidOf(KORFeatureDocument& ioDocument, const _SEQUENCE_octet& iUuid) { ioDocument.SetUuid(iUuid); }
};

#endif
