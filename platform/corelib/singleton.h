// Process-wide single instance of a class, created on first use.
#pragma once

namespace korvane::utilities {

template<typename T> class Singleton
{
public:
    static T &instance()
    {
        static T object;
        return object;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;
};

} // namespace korvane::utilities
