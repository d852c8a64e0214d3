#include "nimbus/base/Value.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace nimbus {

const Value Value::Null;

namespace {

template <typename T> std::string shortestText(T number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// Leading-number parses in the manner of strtol/strtod: the longest valid
// prefix counts, anything else reads as zero.
double leadingDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The digits a text starts with (after spaces and a sign), saturated to an
// int; 0 when it starts with none.
int leadingInteger(const std::string& text) {
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (parsed > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (parsed < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(parsed);
}

// Float to int without undefined behaviour: out of range saturates, NaN is 0.
int toInt(double number) {
    if (!(number == number)) {
        return 0;
    }
    if (number >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (number <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(number);
}

const ValueVector emptyVector;
const ValueMap emptyMap;

} // namespace

Value::Value(bool v) : type_(Type::BOOLEAN), scalar_{.boolean = v} {}
Value::Value(int v) : type_(Type::INTEGER), scalar_{.integer = v} {}
Value::Value(unsigned v) : type_(Type::UNSIGNED), scalar_{.unsignedInteger = v} {}
Value::Value(float v) : type_(Type::FLOAT), scalar_{.single = v} {}
Value::Value(double v) : type_(Type::DOUBLE), scalar_{.real = v} {}
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v)
    : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : type_(other.type_), scalar_(other.scalar_), string_(std::move(other.string_)),
      vector_(std::move(other.vector_)), map_(std::move(other.map_)) {
    other.type_ = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        reset();
        copyFrom(other);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    type_ = Type::NONE;
    string_.clear();
    vector_.reset();
    map_.reset();
}

void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    if (other.vector_) {
        vector_ = std::make_unique<ValueVector>(*other.vector_);
    }
    if (other.map_) {
        map_ = std::make_unique<ValueMap>(*other.map_);
    }
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN:
        return scalar_.boolean;
    case Type::INTEGER:
        return scalar_.integer != 0;
    case Type::UNSIGNED:
        return scalar_.unsignedInteger != 0;
    case Type::FLOAT:
        return scalar_.single != 0.0f;
    case Type::DOUBLE:
        return scalar_.real != 0.0;
    case Type::STRING:
        return !(string_.empty() || string_ == "0" || string_ == "false");
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (type_) {
    case Type::BOOLEAN:
        return scalar_.boolean ? 1 : 0;
    case Type::INTEGER:
        return scalar_.integer;
    case Type::UNSIGNED:
        return static_cast<int>(scalar_.unsignedInteger);
    case Type::FLOAT:
        return toInt(scalar_.single);
    case Type::DOUBLE:
        return toInt(scalar_.real);
    case Type::STRING:
        return leadingInteger(string_);
    default:
        return 0;
    }
}

unsigned Value::asUnsignedInt() const {
    switch (type_) {
    case Type::INTEGER:
        return static_cast<unsigned>(scalar_.integer);
    case Type::UNSIGNED:
        return scalar_.unsignedInteger;
    case Type::STRING:
        return static_cast<unsigned>(std::strtoul(string_.c_str(), nullptr, 10));
    default:
        return static_cast<unsigned>(asInt());
    }
}

float Value::asFloat() const {
    switch (type_) {
    case Type::FLOAT:
        return scalar_.single;
    case Type::DOUBLE:
        return static_cast<float>(scalar_.real);
    case Type::STRING:
        return std::strtof(string_.c_str(), nullptr);
    default:
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN:
        return scalar_.boolean ? 1.0 : 0.0;
    case Type::INTEGER:
        return scalar_.integer;
    case Type::UNSIGNED:
        return scalar_.unsignedInteger;
    case Type::FLOAT:
        return scalar_.single;
    case Type::DOUBLE:
        return scalar_.real;
    case Type::STRING:
        return leadingDouble(string_);
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN:
        return scalar_.boolean ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(scalar_.integer);
    case Type::UNSIGNED:
        return std::to_string(scalar_.unsignedInteger);
    case Type::FLOAT:
        return shortestText(scalar_.single);
    case Type::DOUBLE:
        return shortestText(scalar_.real);
    case Type::STRING:
        return string_;
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return vector_ ? *vector_ : emptyVector;
}
const ValueMap& Value::asValueMap() const {
    return map_ ? *map_ : emptyMap;
}

ValueVector& Value::asValueVector() {
    if (!vector_) {
        reset();
        type_ = Type::VECTOR;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (!map_) {
        reset();
        type_ = Type::MAP;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
    case Type::NONE:
        return true;
    case Type::BOOLEAN:
        return scalar_.boolean == other.scalar_.boolean;
    case Type::INTEGER:
        return scalar_.integer == other.scalar_.integer;
    case Type::UNSIGNED:
        return scalar_.unsignedInteger == other.scalar_.unsignedInteger;
    case Type::FLOAT:
        return scalar_.single == other.scalar_.single;
    case Type::DOUBLE:
        return scalar_.real == other.scalar_.real;
    case Type::STRING:
        return string_ == other.string_;
    case Type::VECTOR:
        return *vector_ == *other.vector_;
    case Type::MAP:
        return *map_ == *other.map_;
    }
    return false;
}

} // namespace nimbus
