#include "print/postcard/PostcardNotice.h"

CString PostcardNoticeText(const PostcardNotice& notice) {
    return notice.strText;
}
