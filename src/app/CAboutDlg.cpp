/*
 * Ties the dialog to its template, IDD_ABOUTBOX; CDialog does the rest.
 */
#include "app/CAboutDlg.h"

#include "app/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
