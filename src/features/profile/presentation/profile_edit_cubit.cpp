/*
 * Keeps the working copy of an editing form apart from the profile the holder has, and sends parts
 * of it to the server. The form is filled from the holder by initProfileForm, changed by the
 * setters and the picture steps, and read back when an edit is sent. Every edit goes through
 * sendUpdate, which reports loading, error or success as states and gives an accepted answer to
 * the holder. The start functions run the matching coroutine detached, for callers that cannot
 * await it.
 */
#include "features/profile/presentation/profile_edit_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/utilities/upload_pictures.h"

namespace tamsel {

using namespace account;
using namespace profile;

ProfileEditCubit::ProfileEditCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<ProfileCubit> holder,
                                   std::shared_ptr<ImagePicker> picker, std::shared_ptr<ImageCropper> cropper)
    : Cubit(std::make_shared<ProfileInitial>())
    , m_repository(std::move(repository))
    , m_holder(std::move(holder))
    , m_picker(std::move(picker))
    , m_cropper(std::move(cropper))
{
}

// Signals only a real change, so two overlapping edits give one busyChanged when the first starts
// and one when the last ends.
void ProfileEditCubit::setUpdating(bool on)
{
    if (m_updating == on)
        return;
    m_updating = on;
    emit busyChanged();
}

void ProfileEditCubit::setFirstName(const QString &text)
{
    // Without this check, a text field that writes back the value it has just been given would
    // cause another formChanged.
    if (text == m_firstName)
        return;
    m_firstName = text;
    emit formChanged();
}

void ProfileEditCubit::setUserName(const QString &text)
{
    if (text == m_userName)
        return;
    m_userName = text;
    emit formChanged();
}

// Writes the fields directly instead of through the setters, so the page hears one formChanged
// after the new key and all values are in place.
void ProfileEditCubit::initProfileForm()
{
    m_picture.reset();
    ++m_formKey;
    const std::optional<ProfileModel> &held = m_holder->profile();
    m_firstName = held ? held->name.value_or(QString()) : QString();
    m_userName = held ? held->userName.value_or(QString()) : QString();
    // A missing gender stays unset here, although gender() shows it as an empty string;
    // updateProfile passes on the unset value.
    m_gender = held ? held->gender : std::nullopt;
    emit formChanged();
}

QCoro::Task<void> ProfileEditCubit::selectImage()
{
    const auto op = begin(); // the holder, and with it the picker, stay while the user chooses
    const std::optional<QString> picked = co_await m_picker->pickImage();
    // A cancelled choice leaves the picture picked earlier in the form.
    if (picked) {
        m_picture = picked;
        emit formChanged();
    }
}

void ProfileEditCubit::startSelectImage()
{
    runDetached(selectImage(), "selectImage");
}

QCoro::Task<void> ProfileEditCubit::updateImage()
{
    const auto op = begin();
    const std::optional<QString> picked = co_await m_picker->pickImage();
    if (!picked)
        co_return;
    // The form still has its old picture at this point, so cancelling the crop changes nothing.
    const std::optional<QString> cropped = co_await m_cropper->cropImage(*picked);
    if (!cropped)
        co_return;
    // Must be set before updateProfileImage, which takes the path from m_picture and sends nothing
    // when it is unset.
    m_picture = cropped;
    emit formChanged();
    emitNew<CropImage>();
    co_await updateProfileImage();
}

void ProfileEditCubit::startUpdateImage()
{
    runDetached(updateImage(), "updateImage");
}

void ProfileEditCubit::selectGender(const QString &gender)
{
    m_gender = gender;
    emit formChanged();
    emitNew<SelectGender>();
}

QCoro::Task<void> ProfileEditCubit::verifyUserName()
{
    const auto op = begin();
    emitNew<VerifyUserNameLoading>();
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->verifyUserName(m_userName);
    // Only failure or success of the request counts; the answer's content is not read.
    if (result.isFailure())
        emitNew<VerifyUserNameError>(NetworkExceptions::getErrorMessage(result.error()));
    else
        emitNew<VerifyUserNameSuccess>();
}

void ProfileEditCubit::startVerifyUserName()
{
    runDetached(verifyUserName(), "verifyUserName");
}

QCoro::Task<void> ProfileEditCubit::sendUpdate(UpdateProfileFields fields, bool takeGender)
{
    // Edits of single fields may overlap; the flag stays up until the last one ends.
    const auto op = begin();
    // Counts the edits under way. With two overlapping edits the count goes to 2, the first to end
    // brings it to 1 and the flag stays up, and the second brings it to 0 and lowers it. Each way
    // out below must therefore lower the count exactly once.
    ++m_updates;
    setUpdating(true);
    emitNew<UpdateProfileLoading>();
    // The picture goes up as a bounded JPEG copy, kept until the answer has come.
    std::optional<UploadFile> picture;
    if (fields.picturePath) {
        const UploadPreparation prepared = co_await UploadPictures::prepare(*fields.picturePath);
        if (!prepared.ok()) {
            setUpdating(--m_updates > 0);
            emitNew<UpdateProfileError>(prepared.message());
            co_return;
        }
        picture = prepared.file;
        // Only the request gets the path of the prepared copy; m_picture still names the picked
        // file.
        fields.picturePath = picture->path();
    }
    const NetworkResult<UpdateProfileResponse> result = co_await m_repository->updateProfile(std::move(fields));
    // Lowered before the result is emitted, so a listener reacting to success or error no longer
    // finds this edit counted as busy.
    setUpdating(--m_updates > 0);
    if (result.isFailure()) {
        emitNew<UpdateProfileError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const UpdateProfileResponse &answer = result.data();
    // A request that went through can still be refused. An answer without a user also counts as an
    // error, since there would be nothing to give the holder.
    if (!answer.success || !answer.user) {
        emitNew<UpdateProfileError>(answer.message);
        co_return;
    }
    // The holder takes the user before the success state goes out, so listeners to that state run
    // after the handover.
    m_holder->takeEditedProfile(*answer.user, takeGender);
    emitNew<UpdateProfileSuccess>();
}

QCoro::Task<void> ProfileEditCubit::updateFirstName()
{
    const auto op = begin();
    UpdateProfileFields fields;
    fields.firstName = m_firstName;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileEditCubit::startUpdateFirstName()
{
    runDetached(updateFirstName(), "updateFirstName");
}

QCoro::Task<void> ProfileEditCubit::updateUsername()
{
    const auto op = begin();
    UpdateProfileFields fields;
    fields.userName = m_userName;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileEditCubit::startUpdateUsername()
{
    runDetached(updateUsername(), "updateUsername");
}

QCoro::Task<void> ProfileEditCubit::updateProfileImage()
{
    const auto op = begin();
    if (!m_picture)
        co_return;
    UpdateProfileFields fields;
    fields.picturePath = m_picture;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileEditCubit::startUpdateProfileImage()
{
    runDetached(updateProfileImage(), "updateProfileImage");
}

QCoro::Task<void> ProfileEditCubit::updateProfile()
{
    const auto op = begin();
    // Edits of single fields raise the same flag, so they hold this one back too. Nothing is
    // awaited between this check and sendUpdate raising the flag, so a quick second call stops
    // here.
    if (m_updating)
        co_return;
    UpdateProfileFields fields;
    fields.firstName = m_firstName;
    fields.userName = m_userName;
    fields.gender = m_gender;
    fields.picturePath = m_picture;
    co_await sendUpdate(std::move(fields), true);
}

void ProfileEditCubit::startUpdateProfile()
{
    runDetached(updateProfile(), "updateProfile");
}

} // namespace tamsel
