// One lazily built instance of T that lives until the process ends. The game's
// managers, the database access and the localization table derive from it.
#pragma once

template <typename T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    // Builds the instance on the first call; always the same pointer after.
    static T* getInstance() {
        static T instance;
        return &instance;
    }
};
