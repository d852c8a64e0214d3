#pragma once

#include "nimbus/base/Value.h"

#include <map>
#include <string>

namespace nimbus {

// A typed key-value store (bool, int, float, double, string) kept in one XML
// file. Setters change memory only; `flush` writes the whole store to a new
// file and renames it over the old one, so the file on disk is always a
// complete store from some flush. A file that cannot be read back (not XML,
// wrong structure, a bad typed value) is moved aside to "<file>.damaged" with
// a logged error, and the store starts empty, so every getter gives its
// default. The copies moved aside before it become "<file>.damaged.1" and
// "<file>.damaged.2"; an older one is dropped.
//
// Each entry keeps the type it was set with. A getter of another type
// converts: bool <-> number as 0/1 (any non-zero number is true); int <->
// float/double numerically (towards zero, and the default when the number has
// no int value); numbers and bools read as strings in their text form; a
// string reads as a number or bool only when all of it is one ("12", "2.5",
// "true", "0"), else the default is given.
class UserDefault {
public:
    // The shared store: "UserDefault.xml" in the writable directory, opened on
    // first use.
    static UserDefault& getInstance();
    // Closes the shared store (flushing unsaved changes); the next
    // getInstance opens the file afresh.
    static void destroyInstance();
    // The shared store if getInstance has opened it, else null; asking never
    // opens it.
    static const UserDefault* findInstance();

    // Opens (or starts) the store kept in `filePath`.
    explicit UserDefault(std::string filePath);
    // Flushes unsaved changes.
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool isKeyExist(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Writes the store to its file; false, with a logged error, when the file
    // could not be replaced (the previous file then stays as it was). With
    // nothing changed since the last write it writes nothing; inside a
    // `FlushGroup` it waits for the group's end and says true.
    bool flush();

    const std::string& getFilePath() const { return filePath_; }
    // Whether the newest flush that had something to write failed: the file
    // then lacks what was set since the one before.
    bool lastFlushFailed() const { return lastFlushFailed_; }

    // Holds the store's flushes while it lives and makes them one flush when
    // it ends: for several values that belong together, which then reach the
    // file together, in one durable write instead of one each. It must end
    // before its store does.
    class FlushGroup {
    public:
        explicit FlushGroup(UserDefault& store);
        // Finishes the group if `finish` was not called.
        ~FlushGroup();
        FlushGroup(const FlushGroup&) = delete;
        FlushGroup& operator=(const FlushGroup&) = delete;

        // Lets the flushes go: flushes once if any was asked for while held,
        // with flush's result (true when none was).
        bool finish();

    private:
        UserDefault* store_;
    };

private:
    void load();
    void set(const std::string& key, Value value);
    const Value* find(const std::string& key) const;

    std::string filePath_;
    // Sorted, so the file lists keys in a stable order.
    std::map<std::string, Value> entries_;
    bool dirty_ = false;
    bool lastFlushFailed_ = false;
    // Open flush groups, and whether a flush was asked for while one was.
    int flushGroups_ = 0;
    bool flushHeld_ = false;
};

} // namespace nimbus
