'use strict';
// Texts the back end sends to users, in English and Arabic. The language follows the
// "X-App_Locale" header of the request ("en" gives English, anything else Arabic).

const TEXTS = {
  badSecret: ['Invalid application secret', 'مفتاح التطبيق غير صالح'],
  unauthenticated: ['Unauthenticated. Please log in again.', 'انتهت الجلسة، يرجى تسجيل الدخول من جديد'],
  notFound: ['The requested resource was not found', 'العنصر المطلوب غير موجود'],
  malformed: ['The request body is not valid JSON', 'محتوى الطلب غير صالح'],
  serverError: ['Something went wrong on the server', 'حدث خطأ في الخادم'],
  invalidData: ['The given data was invalid.', 'البيانات المدخلة غير صحيحة'],
  fileTooLarge: ['The file is too large', 'حجم الملف كبير جدا'],
  unknownKey: ['The request carries a key this endpoint does not take', 'الطلب يحمل مفتاحا لا تقبله هذه الخدمة'],

  emailRequired: ['Please enter a valid email', 'البريد الإليكتروني غير صحيح'],
  emailTaken: ['The email has already been taken.', 'البريد الإلكتروني مستخدم من قبل'],
  emailUnknown: ['We could not find an account with this email.', 'لا يوجد حساب بهذا البريد الإلكتروني'],
  passwordRequired: ['Please enter your password', 'يرجى إدخال كلمة المرور'],
  passwordShort: ['Password should be at least 6 characters', 'كلمة المرور يجب أن تكون 6 حروف على الأقل'],
  passwordMismatch: ["Password doesn't match", 'كلمة المرور غير متطابقة'],
  firstNameRequired: ['Please enter your name', 'يرجى إدخال الإسم'],
  genderInvalid: ['Please choose Male or Female', 'يرجى اختيار ذكر أو أنثى'],
  fcmInvalid: ['The push token must be a text', 'رمز الإشعارات غير صالح'],
  userNameRequired: ['Please enter the user name', 'يرجى إدخال اسم المستخدم'],
  userNameShort: ['User name must be at least 5 characters long', 'اسم المستخدم يجب أن يكون على الأقل 5 أحرف'],
  userNameChars: ['Use English letters, numbers and underscores only', 'استخدم الحروف والأرقام الإنجليزية والتسطير فقط'],
  userNameTaken: ['This user name is already taken', 'اسم المستخدم محجوز مسبقا'],
  userNameAvailable: ['The user name is available', 'اسم المستخدم متاح'],

  loginOk: ['Logged in successfully', 'تم تسجيل الدخول بنجاح'],
  loginWrong: ['The email or password is incorrect', 'البريد الإلكتروني أو كلمة المرور غير صحيحة'],
  loginUnverified: ['Your email is not verified yet. We sent you a verification code.', 'بريدك الإلكتروني غير مؤكد بعد، أرسلنا لك كود التحقق'],
  socialTokenInvalid: ['The sign-in could not be confirmed. Please try again.', 'تعذر تأكيد تسجيل الدخول، حاول مرة أخرى'],
  socialProviderInvalid: ['Unknown sign-in provider', 'مزود تسجيل الدخول غير معروف'],
  socialEmailRequired: ['An email address is needed to create the account', 'البريد الإلكتروني مطلوب لإنشاء الحساب'],
  registerOk: ['Registered successfully. Check your email for the verification code.', 'تم التسجيل بنجاح، راجع بريدك الإلكتروني لكود التحقق'],

  codeSent: ['A verification code has been sent to your email', 'تم إرسال كود التحقق إلى بريدك الإلكتروني'],
  codeRequired: ['Please enter the verification code', 'يرجى إدخال كود التحقق'],
  codeWrong: ['The verification code is incorrect', 'كود التحقق غير صحيح'],
  codeExpired: ['The verification code has expired. Request a new one.', 'انتهت صلاحية كود التحقق، اطلب كودا جديدا'],
  alreadyVerified: ['This email is already verified', 'هذا البريد مؤكد بالفعل'],
  verifyOk: ['Your email has been verified', 'تم تأكيد بريدك الإلكتروني'],
  resetCodeSent: ['A password reset code has been sent to your email', 'تم إرسال كود استعادة كلمة المرور إلى بريدك'],
  resetCodeOk: ['The code is correct', 'الكود صحيح'],
  resetOk: ['Your password has been changed', 'تم تغيير كلمة المرور'],
  currentPasswordRequired: ['Please enter your current password', 'كلمة المرور الحالية مطلوبة'],
  currentPasswordWrong: ['The current password is incorrect', 'كلمة المرور الحالية غير صحيحة'],
  noPasswordAccount: ['This account signs in with Google or Apple and has no password', 'هذا الحساب يسجل الدخول عبر جوجل أو أبل وليس له كلمة مرور'],
  passwordChanged: ['Your password has been changed', 'تم تغيير كلمة المرور'],

  profileOk: ['Profile loaded', 'تم تحميل الملف الشخصي'],
  profileUpdated: ['Profile updated successfully', 'تم تحديث الملف الشخصي'],
  pictureInvalid: ['The picture must be an image file', 'الصورة يجب أن تكون ملف صورة'],
  logoutOk: ['Logged out successfully', 'تم تسجيل الخروج'],
  accountDeleted: ['Your account has been deleted', 'تم حذف حسابك'],
  settingsSaved: ['Settings saved', 'تم حفظ الإعدادات'],
  timeInvalid: ['The time must be written as hours:minutes', 'الوقت يجب أن يكون بصيغة ساعة:دقيقة'],
  switchInvalid: ['The switch value must be true or false', 'قيمة المفتاح يجب أن تكون صح أو خطأ'],
  tribeNotificationsOn: ['Tribe notifications are on', 'تم تفعيل إشعارات القبيلة'],
  tribeNotificationsOff: ['Tribe notifications are off', 'تم إيقاف إشعارات القبيلة'],
  verificationSent: ['Your verification request has been sent and is under review', 'تم إرسال طلب التوثيق وهو قيد المراجعة'],
  verificationOnlyFemale: ['Only female accounts can be verified', 'التوثيق متاح لحسابات الإناث فقط'],
  verificationAlready: ['Your account is already verified', 'حسابك موثق بالفعل'],
  verificationPending: ['Your previous request is still under review', 'طلبك السابق ما زال قيد المراجعة'],
  attachmentRequired: ['Please attach the audio recording', 'يرجى إرفاق التسجيل الصوتي'],
  answersSaved: ['Your answers have been saved', 'تم حفظ إجاباتك'],
  answersInvalid: ['Please answer all questions', 'يرجى الإجابة عن جميع الأسئلة'],
  ok: ['Done', 'تم'],
  logStored: ['Logged', 'تم التسجيل'],
};

function localeOf(req) {
  const value = req.get('X-App_Locale') || req.get('X-App-Locale') || '';
  return value.toLowerCase().startsWith('en') ? 'en' : 'ar';
}

function t(req, key) {
  const pair = TEXTS[key];
  if (!pair) throw new Error(`unknown message ${key}`);
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

module.exports = { t, localeOf, TEXTS };
