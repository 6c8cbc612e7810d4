# The report tests again on a Firebird database (NRW_TESTE_BANCO=firebird
# makes the fixtures Firebird files): every book plug-in, the book protocol
# and the book control, where the two backends differ (the connection kind,
# dates, the write-back and its concurrency, a book's numbering durable only
# with its output). One CTest entry per program,
# so that the fixtures' tables are made once a program.
set(NRW_TESTES_FIREBIRD
  taxcore5_test TnLivro_test registroentradas_test ipimovimento_test icms1_test icms1scpr_test icms2_test
  frEntryBook_test frEntryBookModelP1_test frExitBook_test frEntryExitBook_test frIpiLedger_test frIpiStatement_test
  frBookBackCover_test frBookPeriodControl_test frOpeningClosingTerms_test frMerchantBooksRequest_test
  frIcmsLedgerAL_test frIcmsLedgerDF_test frIcmsLedgerES_test frIcmsLedgerOtherStates_test frIcmsLedgerPR_test
  frIcmsLedgerRJ_test frIcmsLedgerRS_test frIcmsLedgerRSSimples_test frIcmsLedgerRSSimplified_test
  frIcmsLedgerSC_test frIcmsLedgerSE_test nrwhost_saida_test)
if(NRW_TESTS)
  foreach(t IN LISTS NRW_TESTES_FIREBIRD)
    if(TARGET ${t})
      add_test(NAME firebird.${t} COMMAND ${t} --gtest_brief=1)
      # The engine's own libraries load and unload thread-local storage that
      # the leak checker cannot walk at exit (it crashes on it); leaks are
      # checked in the same programs' SQLite run.
      set_tests_properties(firebird.${t} PROPERTIES ENVIRONMENT "NRW_TESTE_BANCO=firebird;ASAN_OPTIONS=detect_leaks=0"
                                                    LABELS firebird TIMEOUT 300)
    endif()
  endforeach()
endif()
