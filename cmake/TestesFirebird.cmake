# The tests again on a Firebird database (NRW_TESTE_BANCO=firebird makes the
# fixtures Firebird files), kept to what differs between the two backends:
# the connection kind, dates and SQL of the providers, the book control and
# its write-back (a failed run writes nothing, two runs never record one
# sheet, a book's numbering durable only with its output), and one run of
# each kind of report. The rest runs the same on both and runs once,
# on SQLite. One CTest entry a program, so that the fixtures' tables are made
# once a program.
#
# Each line: a program, then the GoogleTest filter of its cases to re-run.
set(NRW_TESTES_FIREBIRD
  "taxcore5_test" "ControleLivro.*"
  # The trade bills' tables, the latest history date of the cursor, and the
  # CFOP listings' tables.
  "schema_test" "Schema.TradeBillsWithTheirInstalmentsAndPayments:Schema.CursorGivesTheLatestHistoryDate:Schema.IrregularitiesOfEachSideInTheirOrder:Schema.CfopFixtureWritesEachTable"
  "TnLivro_test" "Livro.WriteBackOnceAfterThePassThatPrintedAndAskedOnce:Livro.RefusedOrFailedRunWritesNothing:Livro.ListedMonthsStartANewBook:Livro.InsideAnotherBookAndAListAfterTheLastPeriod:Livro.ABookFullOnTheLastPageClosesOnceAndEachBookIsRecordedToItsTerm"
  "ipimovimento_test" "*"
  "nrwhost_saida_test" "SaidaDoLivro.StoppedOrLosingItsNameBeforeTheOutputIsInPlaceRecordsNothing:SaidaDoLivro.ASignalWhileTheOutputTakesItsNameWaitsForTheSheetsToBeRecorded"
  "providers_test" "TabelaMeses.*:ListarLctoFisTotal.*:ListarLctoFisProdutoTotal.*:ListarMovimentoItem.*:GerarSaldoPessoaDuplicata.*:Casos/SaldoPessoaDuplicataFiltro.*:GerarSaldoPessoa.*:Casos/SaldoPessoaSelecao.*:SaldoContabil.*:NumeroFuncionario.*:SimplesFederal.*:LivroLalur.*:GerarTotalCFOP.*"
  # The responsible partner's dates bound; the assessed periods of a list
  # of tax types with their last end.
  "Nfederal_test" "SocioResponsavel.*:PeriodoApurado.*"
  # The presumed-profit statement's months up to the last assessed end.
  "frPresumedProfitStatement_test" "Demonstrativo.LadoALadoQuatroPorLinha"
  # One run of each kind of report: the registers, the IPI book and
  # statement, the listings of the book control, the terms, and the ICMS
  # books of each generation and source (the postings, the SC and PR
  # movement, the fiscal postings, the RS provider).
  "frEntryBook_test" "LivroEntradas.TermsInTwoPassesAndTheWriteBackGoesOnInTheNextRun:LivroEntradas.TheNotesOfOneCfopAndRatePrintInTheOrderOfTheirSequence"
  "frExitBook_test" "LivroSaidas.NumberingWrittenBackAndContinuedByTheNextRun"
  "frIpiLedger_test" "LivroIPI.SheetLimitInsideTheSecondPeriodStartsTheNextBook"
  "frIpiStatement_test" "IpiStatement.EachEstablishmentOnItsOwnPageNumberedAnew"
  "frBookPeriodControl_test" "PeriodControl.LinesUnderTheirBookTypeHeading"
  "frOpeningClosingTerms_test" "OpeningClosingTerms.TermDataLinesAndDate"
  "icms1_test" "Livros/LivrosICMS.TheDefaultNumberingIsSaidAddedOnlyWhereItWas/frIcmsLedgerOtherStates"
  "icms1scpr_test" "Livros/LivrosSCPR.ThreeLayoutsOfEntriesAndExits/frIcmsLedgerSC"
  "icms2_test" "Livros/LivroICMS2.EachEstablishmentsTermsCarryItsOwnDatesAndNumberingGoesOn/frIcmsLedgerMT"
  "frIcmsLedgerSC_test" "LivroICMSSC.TheStatesTablesAndTheCloudsWriteBack"
  "frIcmsLedgerDF_test" "LivroICMSDF.MovementFromThePostingsOfEachPeriod"
  "frIcmsLedgerRS_test" "LivroICMSRS.OnlyThePeriodsUnderTheNormalRegimePrint"
  "frIcmsLedgerRSSimplified_test" "LivroICMSRSSimplificado.WriteBackUnderTheBooksTypeContinues"
  # The expense lines in the order the query gives (a table's own order is
  # its insertion on Firebird).
  "frDefam_test" "Defam.ExpenseLinesFromTheRulesOverTheBalances"
  # The listings by product: their own queries and the base-calculation
  # provider's.
  "frPensionContribByProduct_test" "PensionContribByProduct.ListsByMovementNatureAndClassificationWithTheClosingTables:PensionContribByProduct.PercentagesOfThePeriodAndOperationsCountedOnce"
  "frOtherChargesByProduct_test" "OtherChargesByProduct.ListsEachEstablishmentByMovementWithItsClosingTables:OtherChargesByProduct.ItemModelBreaksByProductAndTheSwitchesChooseTheRows"
  # The totals by nature: their own queries of the product lines' IPI and
  # of the supplementary entries.
  "frTaxByOperationNature_test" "TotaisPorNatureza.IpiNotCreditedOncePerDocument:TotaisPorNatureza.OperationCodeLookupOfTheCompanysStates"
  "frSupplementByOperationNature_test" "ComplementaresPorNatureza.DocumentsWithTheirObservations:ComplementaresPorNatureza.ObservationsOfOneLineInTheOrderOfTheirSequence:ComplementaresPorNatureza.DocumentsOfOneNumberPrintOnceEachByKeyAndRate"
  # A statement of its own queries, and a file generator's.
  "frStdaStatementSP_test" "StdaSP.TheThreeTablesOfEachEstablishmentForTheYear:StdaSP.TheButtonFillsTheWorksheetUnderTheHostsFolder"
  # A listing of its own queries beside a provider's.
  "frRevenueTotalsByParty_test" "ReceitaMensal.EachCompanysMonthsNetOfReturnsThenItsSignatures:ReceitaMensal.PersonKindEstablishmentsAndCfopListsRestrictRevenueAndReturnsAlike"
  # A ranking of a by-person provider's table (the entries' provider).
  "frPurchasesByParty_test" "MaioresFornecedores.EachEstablishmentsFirstNSuppliers"
  # Listings of their own queries: the lines grouped by their key, the
  # values bound.
  "frIcmsByDestinationState_test" "IcmsDestino.NaturesWithTheirDocumentsAndTotals:IcmsDestino.StateAndCfopFilters"
  "frFinancialSurchargeTotals_test" "AcrescimoFinanceiro.SeveralEstablishmentsUnderTheirCaptions"
  # A listing of the host's main cursor: the definition's query, its
  # period bound and its companies and establishments filtered.
  "frRealEstateDevelopment_test" "Incorporacao.TheQueryReadsTheRunsCompanyEstablishmentsAndPeriod"
  # The CIAP provider's statement under a listing of the fixed-asset credit.
  "frAssetShortLongTerm_test" "CurtoLongoPrazo.ShortAndLongTermWithOneTotalPerRule"
  # The real-estate units: four queries of their own, the lists and dates
  # bound, a column selected twice.
  "frPresumedProfitRealEstateUnits_test" "UnidadesImobiliarias.UnitsWithTheirMonthsAndCostsThenTheTotalsOfTheUnitAndOfTheEstablishment:UnidadesImobiliarias.NothingPrintsWithoutUnitsOrWithoutRevenueInThePeriod"
  # The closing map's month and year sums (a union ordered by position),
  # the LALUR option of each month and the sub-periods in the month's order.
  "frMonthlyClosingMap_test" "Demonstrativos.*:FederaisDoMes.IPIDemonstrativosNaOrdemDoMes:IcmsMT.DecendiosNaOrdemDoMes"
  # The month of each row summed and grouped by EXTRACT on the server.
  "frFederalRevenue_test" "Faturamento.EachCompanysMonthsOfOperation501:Faturamento.TheRangeCoversWholeMonths"
  # The instalments with their latest payment, both sides, the credit title bound.
  "frEntryBillBook_test" "RegistroDuplicatas.ThePaymentDateOfASettledInstalmentPaidWithinTheRange:RegistroDuplicatas.TheCreditTitle:RegistroDuplicatas.AListedMonthClosesTheBookAndTheTermsSayWhatItIs"
  # The checks' cursors ordered by a bound option, the posting lookup of two
  # columns, the header's establishment 1.
  "ConferenciaLeituras_test" "Conferencias/ConferenciaLeituras.GroupsByDateOrByPrinter/*:Conferencias/ConferenciaLeituras.EstablishmentsAndCompanies/*:ConferenciaECF.*"
  # The ledger over the provider's balances and rows of both sides.
  "frPartyLedger_test" "RazaoDuplicatas.ColumnsAndCaptionsOfEachKindOfPerson:RazaoDuplicatas.ThePersonsWithOnlyAnOpeningBalance"
  # The persons of either side once each (distinct over the columns), the
  # municipality's left join on two columns, the establishment and period bound.
  "frCustomerSupplierMovement_test" "ClientesEFornecedores.BlocosPorTipoDePessoas:ClientesEFornecedores.EstabelecimentosBlocoVazioEEndereco"
  # The readings of both tables joined to their printers, the Z parts summed
  # and the rows in printer order.
  "frEcfExitBookGraphic_test" "LivroECFGrafico.EachMonthFromTheZReadingsWhenItHasAny:LivroECFGrafico.EachPrintersTotalAfterItsReadings"
  # The letters' union of entries and exits, the movement and the period
  # bound, the keys of the other side a typed null.
  "frPostingRectification_test" "Cartas.OneLetterADocumentOfACompanyEachOnItsOwnPage"
  # The numbers' union of exits, a derived table of the cancelled coupons
  # joined to their exits and the entries issued, each marker repeated in
  # the three, the optional conditions bound, order by position.
  "frIssuedFiscalDocs_test" "Grupos/CasosDeNumeros.*:Emitidos.SpeciesSeriesAndSubseriesFiltersBound"
  # The withheld exits joined to their receipts with bound dates, tax type and
  # person list, grouped sums cast to numeric(14,2), and the ISSQN option's
  # max() sub-select of the receipt control.
  "frExitWithheldPaid_test" "Retidos.BothModesListTheirPostingsReceiptsAndBalances:Retidos.TheIssqnWarningForAnEstablishmentWithoutItsControl"
  # The acquisitions joined to their documents and to a derived table of
  # each document's lowest row (min(SEQ)) in its option, the sums grouped,
  # the dates and the lists bound.
  "frRuralProducePurchases_test" "FunRural.Groupings:FunRural.PeriodTotalIsTheSumOfTheDocuments"
  # The documents inner joined to their CFOP lines by company, establishment
  # and key, the situations and establishments bound as lists, the company
  # bound in the establishments' query.
  "frCancelledFiscalDocs_test" "Cancelados.TheMovementsAndSituationsChooseTheListsTheTitleAndTheColumn:Cancelados.EachCompanyOnItsOwnPagesEachEstablishmentUnderItsHeading"
  # The instalments joined to their invoices and payments, the opening
  # balance's grouped payments, the dates bound.
  "frBillsCashBasis_test" "RegimeCaixa.StatementCarriedFromTheOpeningBalanceMonthByMonth"
  # The bills' union of both sides gated by the bound side, their
  # instalments and payments summed per date, the documents by key.
  "frBillCheck_test" "Lados/ConferenciaDuplicatas.TresModelos/*"
  # The persons and the company's establishments by bound lists, the
  # provider's pending instalments.
  "frBills_test" "Pendentes.PorPessoaComOsTotaisDeCadaNivel"
  # The payments and the movement of the provider, the accounting postings
  # of the period by a bound prefix.
  "frBillPaymentMovement_test" "Pagamentos.ParcelasPorDiaComAContabilidade:Pagamentos.FormaDoMovimento"
  # The payments joined to their instalments, bills, postings, product and
  # PIS/COFINS lines, the shares over the bill's grouped total with zero
  # divisors guarded, the situation coalesced, the lists bound.
  "frBillReceiptDetail_test" "Recebimentos.PartesDeCadaPagamento:Recebimentos.Filtros:Recebimentos.SituacaoTributaria:Recebimentos.DuasNotasDeUmaDuplicataEMeioCentavo"
  # The month's totals and the EFD documents joined to the operations by
  # their revenue-form text (the code cast to text), the lists and dates
  # bound in the order they stand.
  "frRevenue_test" "Faturamento.LayoutsDosModelos:Faturamento.DocumentosPelaFormaDeFaturamento"
  "frRevenueByPaymentForm_test" "FormaPagamento.ColunasDasFormas"
  # Rows equal in the keys a report sorts on, in one order on either
  # database: the order of the query made total (the provider's months, the
  # postings of a day and document, a grouping's remaining keys, the
  # sequence of a document's notes, the entries of a declaration).
  "frIcmsStatementRSSimplified_test" "DeclaracaoRSSimplificada.OverTwoMonthsTheDueDatesAndDebitsPrintMonthByMonth"
  "frIcmsStatementMTFethab_test" "FethabMT.PostingsAndSummaryRowsInTheirOrderWhateverTheOrderWritten"
  "frPisCofinsByProduct_test" "PisCofinsPorProduto.TypeAndCstGroupsOfThreeLinesCloseWithTheirSubtotal"
  "frEntryBookModelP1_test" "LivroEntradasP1.IpiNotCreditedTextsOfOneCfopAndRateInTheOrderOfTheirSequence"
  "frExportExitCheckSummary_test" "ExportacaoConferencia.EntriesOfADeclarationByDateAndNumber"
  # The documents of one day by key, a grouped line's latest posting's rate.
  "frTaxByRate_test" "TotaisPorAliquota.DocumentsOfOneDayByDatePrintInTheOrderOfTheirKeys"
  "frTaxByParty_test" "TotaisPorPessoa.DocumentsOfOneDayByDatePrintInTheOrderOfTheirKeys"
  "frTaxByProduct_test" "TaxByProduct.AGroupedLineShowsTheRateOfItsLatestPosting:TaxByProduct.AnalyticListsAProductsPostingsOfOneDocumentBySequence"
  # The annex XVI rows, a DARF's entries, the ISS book's adjustments and
  # withheld entries, the services taken's lines, in one order on either.
  "frAnnex16_test" "Anexo16/OrdemDasLinhas.*"
  "frWithheldTaxAssessed_test" "RetidosApurados.PorDarfAsEntradasPelaDataEPelaChave"
  "frIssBookFlorianopolis_test" "IssFlorianopolis.AdjustmentsPrintByDateAndSequence:IssFlorianopolis.TheLaterOfTwoWithheldEntriesOfADocumentHolds"
  "frServicesTakenBook_test" "LivroTomados.LinesOfOneNumberByIssuerThenTaxCfopAndRate"
  # The company's registration from its first establishment, the
  # sub-assessments by indicator, the PRODEPE lines by date and posting.
  "frDasn2008_test" "Dasn.TheRegistrationOfTheFirstEstablishment"
  "frSpedStandardStatement_test" "DemonstrativoSPED.SubAssessmentsInTheOrderOfTheirIndicators"
  "frProdepStatement_test" "Prodep.AnalyticLinesByDatePostingAndLine")
if(NRW_TESTS)
  list(LENGTH NRW_TESTES_FIREBIRD n)
  math(EXPR ultimo "${n} - 1")
  foreach(i RANGE 0 ${ultimo} 2)
    math(EXPR j "${i} + 1")
    list(GET NRW_TESTES_FIREBIRD ${i} t)
    list(GET NRW_TESTES_FIREBIRD ${j} filtro)
    if(TARGET ${t})
      get_target_property(familia ${t} NRW_FAMILIA)
      add_test(NAME firebird.${t} COMMAND ${t} --gtest_brief=1 --gtest_filter=${filtro})
      # The engine's own libraries load and unload thread-local storage that
      # the leak checker cannot walk at exit (it crashes on it); leaks are
      # checked in the same programs' SQLite run.
      # A filter that no longer names a case (one renamed) fails the entry.
      set_tests_properties(firebird.${t} PROPERTIES ENVIRONMENT "NRW_TESTE_BANCO=firebird;ASAN_OPTIONS=detect_leaks=0"
                                                    LABELS "firebird;${familia}" TIMEOUT 300
                                                    FAIL_REGULAR_EXPRESSION "\\] 0 tests from 0 test suites ran")
    endif()
  endforeach()
endif()
