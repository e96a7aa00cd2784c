#pragma once
// The window model every window of the program follows.
//
// A form is the one program-wide instance of a window class. It outlives its
// on-screen window: loading creates the window hidden with every control at its
// design value and then runs the start-up step; unloading destroys the window
// and its controls but keeps every field of the form. Showing or hiding an
// unloaded form loads it first. Whenever a form becomes the active window its
// activation step runs (only when it was not already the active form).

#include <QMainWindow>
#include <QPointer>
#include <QString>

namespace platform {

class Form {
public:
    virtual ~Form();

    bool isLoaded() const { return window_ != nullptr; }
    // The on-screen window; loads the form first when it is not loaded.
    QMainWindow* window();
    // The window when loaded, else nullptr (never loads).
    QMainWindow* loadedWindow() const { return window_; }
    // A control of the loaded window by its name ("Equação", "Image1(1)");
    // nullptr when not loaded or not found.
    template <class T = QWidget>
    T* controlo(const QString& objectName) const {
        return window_ ? window_->findChild<T*>(objectName) : nullptr;
    }

    void load();      // no-op when loaded
    void unload();    // no-op when not loaded; asks nothing
    void show();      // loads if needed, makes visible and active
    void hide();      // loads if needed, then hides
    bool isShown() const;

    // How many times the start-up step has run and the form has become the
    // active form (its activation step, where it has one, ran each time).
    // For tests and for the curious; the program itself never reads them.
    int startUpCount() const { return startUps_; }
    int activationCount() const { return activations_; }

    // The form whose window is the program's active window, as far as the
    // window model knows.
    static Form* activeForm();

protected:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Builds the window with its design values (setupUi of its .ui file).
    // The returned window is owned by the form until unloading.
    virtual QMainWindow* createWindow() = 0;
    // Drops the form's pointers into the window's controls; called on unload,
    // before the window goes.
    virtual void releaseControls() {}
    virtual void startUp() {}       // the Load step
    virtual void activated() {}     // the Activate step
    // Design position of the window's top-left corner (client area), pixels.
    virtual QPoint designPosition() const = 0;
    // Screens that cannot be moved snap back to their design position.
    virtual bool movable() const { return true; }
    // Only topic screens have a close box; closing it unloads the form.
    virtual bool hasCloseBox() const { return true; }

private:
    friend class FormWindowWatcher;
    void onWindowActivated();
    void onCloseBox();
    void onMoved();
    void placeAtDesign();

    QMainWindow* window_ = nullptr;
    int startUps_ = 0;
    int activations_ = 0;
    bool snapping_ = false;
    bool placed_ = false;
};

}  // namespace platform
